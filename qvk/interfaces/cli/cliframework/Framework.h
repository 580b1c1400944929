// The framework singleton: owns the registered features, builds the candidate
// commands of one command line and runs it.
#pragma once

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/CommandRef.h"
#include "qvk/interfaces/cli/cliframework/FeatureBase.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cli
{
namespace framework
{

class Framework
{
public:
    // The current instance; the first call creates it and registers the help feature.
    static Framework* getInstance();

    // Teardown by the program entry: clear instanceFlag, clearFeatureList, then delete the instance.
    ~Framework();
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

    // Takes ownership of the feature unless the name is already registered.
    void registerFeature(const std::string& name, FeatureBase* feature);
    void removeFeature(const std::string& name);
    void clearFeatureList();

    const std::string& getProgramName() const { return programName; }
    void setProgramName(const std::string& name) { programName = name; }

    // The part list of the spec that the token type selects; null for other types.
    std::vector<CommandPart>* getCommandPart(const TokenType& type, CommandSpec& spec);
    // Every registered feature's commands, each with -help and -output added.
    std::vector<CommandRef> buildCommands();

    // Runs one command line (without the program name); the caller owns the result.
    ResultBase* execute(std::int32_t count, const char* const* words);
    ResultBase* execute(const std::vector<std::string>& words);

    std::vector<Token> tokenize(int count, const char* const* words, std::vector<CommandRef> candidates);
    static void buildAliasMap(std::map<std::string, std::string>& aliases);
    void filterIncompleteCommands(TokenType type, std::vector<CommandRef>& candidates);
    std::string tokenArrayToString(int count, const char* const* words);
    std::string tokenArrayToString(std::vector<Token> tokens);

    static Framework* pFrameworkInst;
    static bool instanceFlag;

private:
    Framework();

    std::string programName;
    std::map<std::string, FeatureBase*> features;
    std::vector<CommandSpec> removedCommands;
};

// Whether any word is -help or -h, in any letter case.
bool hasHelpOption(int count, const char* const* words);

} // namespace framework
} // namespace cli

// Candidate order: by the second option's name, lower-cased, in descending character order.
bool SortOption(cli::framework::CommandRef a, cli::framework::CommandRef b);
// The same order without copying the candidates: what the sorts use.
bool SortOptionByReference(const cli::framework::CommandRef& a, const cli::framework::CommandRef& b);
