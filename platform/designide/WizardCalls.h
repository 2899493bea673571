// The IDE's calls on the wizards of packages. A wizard is foreign code: any
// call may raise an Exception, a std::exception or anything else, and the
// IDE must go on and say which package, wizard and call failed.
#pragma once

#include <utility>

#include "rtl/SysUtils.h"

// A wizard call that failed; the message names the package, the wizard and
// the call, and what was thrown:
//   Package "P": GetMenuText of wizard "N" raised EConvertError: bad text
RTL_EXCEPTION(EWizardError, Exception);

// Who a wizard is in messages: the file name of its package, and the name
// the wizard gave (empty until it has given one).
struct TWizardLabel {
    AnsiString Package;
    AnsiString Name;
};

// What the exception being handled is, for messages: "raised EClass:
// message", "threw a std::exception: what" or "threw an exception of
// unknown type". Call only from inside a handler.
AnsiString CurrentExceptionText();

// The call and what it threw, without the package, shown whole
// (ShownWhole): "GetName of a wizard threw ...", "Release of wizard "N"
// raised ...". Call only from inside a handler.
AnsiString WizardCallFailure(const TWizardLabel& wizard, const char* call);

// `Package "P": ` + text, the start of every message about a package.
AnsiString AboutPackage(const AnsiString& package, const AnsiString& text);

// Runs `call`, the wizard operation named `name`, and returns its result;
// whatever it throws becomes an EWizardError.
template <class Call>
auto CallWizard(const TWizardLabel& wizard, const char* name, Call&& call) -> decltype(call()) {
    try {
        return std::forward<Call>(call)();
    } catch (...) {
        throw EWizardError(AboutPackage(wizard.Package, WizardCallFailure(wizard, name)));
    }
}
