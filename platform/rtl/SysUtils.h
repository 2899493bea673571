// The platform's exception classes. Exception is a TObject, so handlers can
// name its class; it is not a std::exception, so layers that catch only
// Exception let every other throw pass.
#pragma once

#include "rtl/Published.h"

class Exception : public TObject {
    RTL_CLASS(Exception, TObject)
public:
    explicit Exception(const AnsiString& message) : Message(message) {}
    Exception(const Exception& other) : TObject(), Message(other.Message) {}
    AnsiString Message;
};

#define RTL_EXCEPTION(Name, Parent)        \
    class Name : public Parent {           \
        RTL_CLASS(Name, Parent)            \
    public:                                \
        using Parent::Parent;              \
        Name(const Name& other) = default; \
    }

RTL_EXCEPTION(EAbort, Exception);
RTL_EXCEPTION(EConvertError, Exception);
RTL_EXCEPTION(EVariantError, Exception);
RTL_EXCEPTION(EPropertyError, Exception);
RTL_EXCEPTION(EListError, Exception);
RTL_EXCEPTION(EComponentError, Exception);
RTL_EXCEPTION(EInvalidCast, Exception);
RTL_EXCEPTION(EInvalidOperation, Exception);
RTL_EXCEPTION(EStreamError, Exception);
RTL_EXCEPTION(EFilerError, EStreamError);
RTL_EXCEPTION(EReadError, EFilerError);
RTL_EXCEPTION(EClassNotFound, EFilerError);
