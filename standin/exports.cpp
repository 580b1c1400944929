// The library's exported entry points. Each variant build leaves some of them out.
#include "qvk/interfaces/qvki/interface/OrvexInterfaceApi.h"

#include "standin/Library.h"
#include "standin/Statuses.h"

#ifndef ZEMTA_STANDIN_VERSION
// Offers the library under plain C names and hands each call to its counterpart in library,
// without keeping any state here. Every body catches whatever is thrown and turns it into an
// ordinary return value, because an exception must not travel into a C caller. A build can drop
// single entry points through the OMIT macros, and it can set its own version value, in which case
// this default does not apply.
#define ZEMTA_STANDIN_VERSION ORVEX_INTERFACE_VERSION
#endif

using namespace zemta::standin;

extern "C"
{

#ifndef ZEMTA_STANDIN_OMIT_GETVER
    uint64_t GetVer(void)
    {
        try
        {
            return library::getVersion(ZEMTA_STANDIN_VERSION);
        }
        catch (...)
        {
            // The return type has no room for a status, so 0 stands for a failed query.
            return 0;
        }
    }
#endif

#ifndef ZEMTA_STANDIN_OMIT_LOAD
    int32_t Load(int32_t value)
    {
        try
        {
            return library::load(value);
        }
        catch (...)
        {
            return resultCode(StatusId::NotInitialized);
        }
    }
#endif

#ifndef ZEMTA_STANDIN_OMIT_UNLOAD
    int32_t Unload(void)
    {
        try
        {
            return library::unload();
        }
        catch (...)
        {
            return resultCode(StatusId::NotInitialized);
        }
    }
#endif

#ifndef ZEMTA_STANDIN_OMIT_ENABLELOGGER
    int32_t EnableLogger(const char* fileName, uint32_t length, int32_t first, int32_t second)
    {
        try
        {
            return library::enableLogger(fileName, length, first, second);
        }
        catch (...)
        {
            return resultCode(StatusId::InvalidInput);
        }
    }
#endif

#ifndef ZEMTA_STANDIN_OMIT_SETLSIPATH
    bool SetLSIPath(const char* path, uint32_t length)
    {
        try
        {
            return library::setLsiPath(path, length);
        }
        catch (...)
        {
            // Only true or false can be returned, so an exception looks the same as a false from
            // the library.
            return false;
        }
    }
#endif

#ifndef ZEMTA_STANDIN_OMIT_SENDXMLMESSAGE
    int32_t SendXMLMessage(const char* request, uint32_t length, uint64_t* jobHandle)
    {
        try
        {
            return library::send(request, length, jobHandle);
        }
        catch (...)
        {
            // Any exception ends up as this one code, even an allocation failure that has nothing
            // to do with the request.
            return resultCode(StatusId::InvalidInput);
        }
    }
#endif

#ifndef ZEMTA_STANDIN_OMIT_RECEIVEXMLMESSAGE
    int32_t ReceiveXMLMessage(uint64_t jobHandle, uint8_t* buffer, uint32_t* size)
    {
        try
        {
            return library::receive(jobHandle, buffer, size);
        }
        catch (...)
        {
            return resultCode(StatusId::InvalidInput);
        }
    }
#endif
}
