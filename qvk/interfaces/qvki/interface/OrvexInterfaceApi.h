/*
 * Entry points of the Orvex Interface library (libOrvex.SSDFeatures.so.2.0.0).
 *
 * One declaration shared by the tool's loader, which looks the functions up by name with dlsym,
 * and by the stand-in library, which defines them. Lengths and sizes are unsigned 32-bit byte
 * counts; the job handle is 64 bits wide.
 */
#ifndef QVK_INTERFACES_QVKI_INTERFACE_ORVEX_INTERFACE_API_H
#define QVK_INTERFACES_QVKI_INTERFACE_ORVEX_INTERFACE_API_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#define ORVEX_INTERFACE_EXPORT __attribute__((visibility("default")))

/* The interface version this declaration describes (the value GetVer reports). */
#define ORVEX_INTERFACE_VERSION 20000400ULL

/* Names under which the entry points are exported. */
#define ORVEX_INTERFACE_GET_VER "GetVer"
#define ORVEX_INTERFACE_LOAD "Load"
#define ORVEX_INTERFACE_UNLOAD "Unload"
#define ORVEX_INTERFACE_ENABLE_LOGGER "EnableLogger"
#define ORVEX_INTERFACE_SET_LSI_PATH "SetLSIPath"
#define ORVEX_INTERFACE_SEND_XML_MESSAGE "SendXMLMessage"
#define ORVEX_INTERFACE_RECEIVE_XML_MESSAGE "ReceiveXMLMessage"

    /* Interface version number of the library. */
    ORVEX_INTERFACE_EXPORT uint64_t GetVer(void);

    /* Prepares the library; the tool passes 1. */
    ORVEX_INTERFACE_EXPORT int32_t Load(int32_t value);

    /* Releases the library's resources before it is closed. Optional. */
    ORVEX_INTERFACE_EXPORT int32_t Unload(void);

    /* Switches the debug log to the named file; 6 when the file name is refused. Optional. */
    ORVEX_INTERFACE_EXPORT int32_t EnableLogger(const char* fileName, uint32_t length, int32_t first,
                                                int32_t second);

    /* True when the LSI adapter library at this path is accepted. Optional. */
    ORVEX_INTERFACE_EXPORT bool SetLSIPath(const char* path, uint32_t length);

    /* Starts the job described by the request document and writes its handle. */
    ORVEX_INTERFACE_EXPORT int32_t SendXMLMessage(const char* request, uint32_t length, uint64_t* jobHandle);

    /*
     * Fetches a job's answer document. Without a buffer, or with one smaller than the answer, it
     * returns 8 and writes the needed length to *size; otherwise it copies the answer, writes its
     * length to *size and returns 0. Any other value is a failure.
     */
    ORVEX_INTERFACE_EXPORT int32_t ReceiveXMLMessage(uint64_t jobHandle, uint8_t* buffer, uint32_t* size);

    typedef uint64_t (*OrvexGetVerFunction)(void);
    typedef int32_t (*OrvexLoadFunction)(int32_t);
    typedef int32_t (*OrvexUnloadFunction)(void);
    typedef int32_t (*OrvexEnableLoggerFunction)(const char*, uint32_t, int32_t, int32_t);
    typedef bool (*OrvexSetLSIPathFunction)(const char*, uint32_t);
    typedef int32_t (*OrvexSendXMLMessageFunction)(const char*, uint32_t, uint64_t*);
    typedef int32_t (*OrvexReceiveXMLMessageFunction)(uint64_t, uint8_t*, uint32_t*);

#ifdef __cplusplus
}
#endif

#endif
