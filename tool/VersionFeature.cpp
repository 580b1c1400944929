/*
 * Answers one command, which reports the tool's identity and, on request, its licence agreement.
 * getPaths describes the command and its options under an id, and run accepts that id alone before
 * handing the parsed command to showVersion. There the options decide which properties go into the
 * single object of a newly allocated result. The licence is joined from two fixed texts and the
 * name and version constants of the header, so a new version number reaches both the property list
 * and the licence. Nothing is kept between calls: each one builds its answer afresh.
 */
#include "tool/VersionFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "qvk/interfaces/cli/cliframework/PropertyListResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace version
{

// clang-format off
const std::string LICENSE_HEADER = R"LICENSE(Copyright (C) 2026 Orvex Corporation. All rights reserved.
Orvex(R) Zemta End-User Software License Agreement
)LICENSE";

const std::string LICENSE_BODY = R"LICENSE(END-USER SOFTWARE LICENSE AGREEMENT

IMPORTANT - READ BEFORE COPYING, INSTALLING OR USING. Do not use or load this software and any associated materials (collectively, the "Software") until you have carefully read the following terms and conditions. By loading or using the Software, you agree to the terms of this Agreement. If you do not wish to so agree, do not install or use the Software.

1.	DEFINITIONS.

A.	"Licensor" means the company that ships the Software together with its storage products, and its affiliates.
B.	"Licensee" means the person or the organisation that installs or uses the Software on a system that it owns or controls.
C.	"Storage Products" means the solid-state drives of the Licensor that the Software shows, configures, tests and updates.
D.	"Documentation" means the help texts, the printed or electronic manuals and the release notes that come with the Software.

2.	LICENSE GRANT.

A.	Subject to the terms of this Agreement, the Licensor grants the Licensee a non-exclusive, non-transferable, worldwide, royalty-free license to install and use the Software, in object code form only, solely to manage Storage Products installed in systems that the Licensee owns or controls.
B.	The Licensee may make copies of the Software for its own internal use and for backup purposes, provided that each copy carries all notices of copyright and ownership that the original carries.
C.	The Licensee may distribute the Software, unmodified and as a whole, together with systems that contain Storage Products, provided that every recipient is bound by terms at least as protective of the Licensor as the terms of this Agreement.

3.	RESTRICTIONS.

A.	The Licensee shall not modify, translate, adapt or create derivative works of the Software, except to the extent that applicable law expressly permits it notwithstanding this limitation.
B.	The Licensee shall not reverse engineer, decompile or disassemble the Software, except to the extent that applicable law expressly permits it notwithstanding this limitation.
C.	The Licensee shall not rent, lease, lend or sublicense the Software, nor use it to provide services to third parties on a time-sharing or service-bureau basis.
D.	The Licensee shall not remove, alter or obscure any notice of copyright, trademark or other proprietary right that appears on or in the Software or the Documentation.
E.	The Licensee shall not use the Software with storage devices other than Storage Products; the Licensor does not support such use and it may damage the devices or the data they hold.

4.	OWNERSHIP. Title to the Software and to all copies of it remains with the Licensor or its suppliers. The Software is copyrighted and protected by the laws of the countries in which it is used and by international treaties. The Licensee obtains no rights in the Software other than those expressly granted in this Agreement, and all rights not expressly granted are reserved by the Licensor.

5.	DATA AND FIRMWARE. Some functions of the Software erase data, format namespaces or replace the firmware of Storage Products. The Licensee is solely responsible for backing up its data before using these functions and for the consequences of any interruption of power or of the host system while they run.

6.	SUPPORT AND UPDATES. The Licensor is under no obligation to provide support, maintenance, updates or corrections for the Software. Any update that the Licensor provides is part of the Software and is governed by this Agreement, unless it comes with terms of its own.

7.	TERMINATION. This Agreement remains in force until it is terminated. The Licensor may terminate it at any time if the Licensee breaches any of its terms. Upon termination the Licensee shall at once destroy the Software and all copies of it, and the sections on ownership, warranty, limitation of liability and general terms survive.

8.	EXPORT. The Licensee shall not export or re-export the Software, directly or indirectly, to any country or to any person to whom such export requires a government license or other approval, without first obtaining that license or approval.

9.	GENERAL. This Agreement is governed by the laws of the jurisdiction in which the Licensor has its principal place of business, without regard to its rules on conflicts of laws. If any provision of this Agreement is held unenforceable, the remaining provisions stay in full force. No waiver of any breach is a waiver of any other breach. This Agreement is the entire agreement between the parties about the Software and supersedes all earlier communications about it.

10.	GOVERNMENT USE. The Software and the Documentation are commercial computer software and commercial computer software documentation. Use, duplication or disclosure by a government is subject to the restrictions of this Agreement.

11.	CONFIDENTIALITY AND FEEDBACK.

A.	Any information about unreleased Storage Products that the Software shows is confidential information of the Licensor and shall not be disclosed to third parties.
B.	Any suggestion or comment that the Licensee gives the Licensor about the Software may be used by the Licensor without obligation of any kind.

12.	THIRD-PARTY COMPONENTS. The Software may contain components licensed by third parties under terms of their own; those terms govern the Licensee's use of those components.

13.	AUDIT. Upon reasonable notice the Licensor may verify that the Licensee uses the Software in accordance with this Agreement. The Licensee shall keep records sufficient to show the number of systems on which the Software is installed.

14.	ASSIGNMENT. The Licensee may not assign this Agreement or any right under it without the prior written consent of the Licensor. Any attempted assignment without that consent is void.

15.	NOTICES. Notices under this Agreement shall be given in writing to the addresses that the parties have published for that purpose.

DISCLAIMER OF WARRANTY. THE SOFTWARE IS PROVIDED "AS IS" WITHOUT ANY EXPRESS OR IMPLIED WARRANTY OF ANY KIND, INCLUDING WARRANTIES OF MERCHANTABILITY, NON-INFRINGEMENT OR FITNESS FOR A PARTICULAR PURPOSE. THE LICENSOR DOES NOT WARRANT THE ACCURACY OR COMPLETENESS OF ANY INFORMATION, TEXT OR OTHER ITEMS CONTAINED IN THE SOFTWARE.

LIMITATION OF LIABILITY. IN NO EVENT SHALL THE LICENSOR OR ITS SUPPLIERS BE LIABLE FOR ANY DAMAGES WHATSOEVER, INCLUDING WITHOUT LIMITATION LOST PROFITS, BUSINESS INTERRUPTION OR LOST DATA, ARISING OUT OF THE USE OF OR INABILITY TO USE THE SOFTWARE, EVEN IF THE LICENSOR HAS BEEN ADVISED OF THE POSSIBILITY OF SUCH DAMAGES.

SOME JURISDICTIONS PROHIBIT THE EXCLUSION OR LIMITATION OF LIABILITY FOR IMPLIED WARRANTIES OR FOR CONSEQUENTIAL OR INCIDENTAL DAMAGES, SO THE ABOVE LIMITATION MAY NOT APPLY TO THE LICENSEE. THE LICENSEE MAY ALSO HAVE OTHER LEGAL RIGHTS THAT VARY FROM JURISDICTION TO JURISDICTION.

THE LICENSEE ACKNOWLEDGES THAT IT HAS READ THIS AGREEMENT, UNDERSTANDS IT AND AGREES TO BE BOUND BY ITS TERMS. THE LICENSEE FURTHER AGREES THAT THIS AGREEMENT IS THE COMPLETE AND EXCLUSIVE STATEMENT OF THE AGREEMENT BETWEEN THE PARTIES ABOUT ITS SUBJECT.

THE SOFTWARE IS NOT DESIGNED, INTENDED OR AUTHORISED FOR USE IN ANY SYSTEM IN WHICH A FAILURE OF THE SOFTWARE COULD CREATE A SITUATION WHERE PERSONAL INJURY OR DEATH MAY OCCUR.
)LICENSE";
// clang-format on

namespace
{
const std::string FEATURE_NAME = "Version";
const std::string OBJECT_NAME = "Version Information";
// Shared by both branches of showVersion that add the licence, so the property has the same name
// with -all and with -display.
const std::string LICENSE_KEY = "License";
// The value of -display that selects the licence. The help text in getPaths spells it out
// separately, so change the two together.
const std::string LICENSE_CHOICE = "license";

// Ids that tie a spec from getPaths to its branch in run. The enum is unscoped so that its values
// convert to the plain int that run receives. A further command needs its own value here, a spec
// in getPaths and a case in run.
enum CommandId
{
    SHOW_VERSION = 0
};
} // namespace

std::string licenseText()
{
    // The header text already ends with a line break, so one more gives a blank line. Then comes
    // "Orvex(R) Zemta 3.0.19", and the two breaks after it end that line and leave a second blank
    // one. The agreement starts right after its opening delimiter, so it adds no empty line of its
    // own.
    return LICENSE_HEADER + "\n" + TOOL_NAME + " " + TOOL_VERSION + "\n\n" + LICENSE_BODY;
}

// Copies a constant that is set up during static initialisation, so the feature should be created
// after main has started, as main.cpp does, and not as a global in another source file.
VersionFeature::VersionFeature() : name(FEATURE_NAME) {}

VersionFeature::~VersionFeature() {}

// Appends to the caller's list and leaves the specs already in it alone.
void VersionFeature::getPaths(std::vector<cli::framework::CommandSpec>& specs)
{
    CLI_FRAMEWORK_TRACE();
    cli::framework::CommandSpec spec(SHOW_VERSION, "Version", cli::framework::VERB_VERSION,
                                     "Show tool version information. Use '-all' or '-display license' to "
                                     "display the tool's End-User License agreement.");
    // showVersion looks up these same two options by name, so an option added or dropped here
    // needs the matching change there.
    spec.addOption(cli::framework::OPTION_ALL);
    spec.addOption(cli::framework::OPTION_DISPLAY);
    specs.push_back(spec);
}

// Returns an object made with new on both paths, never null, and keeps no pointer to it; releasing
// it is up to the receiver.
cli::framework::ResultBase* VersionFeature::run(const int& commandId, cli::framework::ParsedCommand& parsed)
{
    CLI_FRAMEWORK_TRACE();
    // Any id but 0 ends here: 1, for example, yields an error result that carries the 1 and the
    // feature's name.
    if (commandId != SHOW_VERSION)
    {
        return new cli::framework::NotImplementedErrorResult(commandId, FEATURE_NAME);
    }
    return showVersion(parsed);
}

// Starts from name, version and description, then lets the options extend or replace that list.
// With no option the three stay as they are, -all makes them four, and "-display license" leaves
// the licence alone.
cli::framework::ObjectListResult* VersionFeature::showVersion(cli::framework::ParsedCommand& parsed)
{
    CLI_FRAMEWORK_TRACE();
    cli::framework::ObjectListResult* result = new cli::framework::ObjectListResult();
    const std::string license = licenseText();

    cli::framework::PropertyListResult list;
    list.insert("Name", TOOL_NAME);
    list.insert("Version", TOOL_VERSION);
    list.insert("Description", TOOL_DESCRIPTION);

    // Only the presence of -all counts, so the value returned by the lookup is dropped.
    bool all = false;
    parsed.getOptionValue(cli::framework::OPTION_ALL.name, &all);
    bool displayGiven = false;
    const std::string display = parsed.getOptionValue(cli::framework::OPTION_DISPLAY.name, &displayGiven);
    // Tested first, so -all wins when both options are given and the value of -display is then
    // ignored.
    if (all)
    {
        list.insert(LICENSE_KEY, license);
    }
    else if (displayGiven)
    {
        // Another value, such as "-display name", is not reported as an error: the list keeps its
        // three default properties.
        if (qvk::core::strings::equals(display, LICENSE_CHOICE, true))
        {
            // Starting again from an empty list drops the three properties inserted above; without
            // this step the answer would hold the same properties as with -all.
            list = cli::framework::PropertyListResult();
            list.insert(LICENSE_KEY, license);
        }
    }

    // Comes after the branches because they may still add to the list or replace it. Every path
    // gets here, so the result holds one object whatever the options were.
    result->insert(OBJECT_NAME, list);
    return result;
}

} // namespace version
} // namespace cli
