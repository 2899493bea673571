/*
 * Builds the message texts for failed wizard calls, taking the reason from the exception being
 * handled.
 */
#include "designide/WizardCalls.h"

#include <exception>

RTL_PUBLISHED(EWizardError) {}

AnsiString CurrentExceptionText() {
    try {
        // Rethrows the current exception to sort it by type; with none being handled this would
        // terminate the program.
        throw;
    } catch (const Exception& e) {
        return "raised " + e.ClassName() + ": " + e.Message;
    } catch (const std::exception& e) {
        return AnsiString("threw a std::exception: ") + e.what();
    } catch (...) {
        return "threw an exception of unknown type";
    }
}

AnsiString WizardCallFailure(const TWizardLabel& wizard, const char* call) {
    // The name is still empty when GetIDString or GetName itself fails.
    AnsiString who = wizard.Name.IsEmpty() ? AnsiString("a wizard") : "wizard \"" + wizard.Name + "\"";
    // Shown whole: a foreign wizard's name and message may hold any bytes.
    return ShownWhole(AnsiString(call) + " of " + who + " " + CurrentExceptionText());
}

AnsiString AboutPackage(const AnsiString& package, const AnsiString& text) {
    return "Package \"" + package + "\": " + text;
}
