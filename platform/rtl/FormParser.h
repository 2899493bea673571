// The text of a form resource, parsed into objects and their property lines:
//
//   object PropsView: TPropsView      // a root object, named, of a class
//     Caption = 'Props' + 'View'#33   // strings: '' is a quote, #13 a char code, + joins
//     Font.Style = [fsBold]           // dotted names, sets
//     Lines.Strings = ('one' 'two')   // lists
//     Columns = <item Width = 10 end> // collections
//     Bitmap = {0A0B}                 // binary data
//     object Button1: TButton         // children
//     end
//   end
//
// Nothing here knows classes or properties; FormReader gives them meaning.
#pragma once

#include <string_view>
#include <vector>

#include "rtl/Filer.h"

struct TFormObject {
    AnsiString Name;  // empty for an unnamed object
    AnsiString ClassName;
    int Line = 0;
    std::vector<TFilerProperty> Properties;
    std::vector<TFormObject> Children;
};

// Raises EReadError "<resourceName>(<line>): <fault>" for text that is not
// one well-formed object.
TFormObject ParseFormText(std::string_view text, const AnsiString& resourceName);

// "<resourceName>(<line>): <fault>", as every read error is worded, shown
// whole (ShownWhole): faults quote the resource, which may hold any bytes.
AnsiString ReadErrorText(const AnsiString& resourceName, int line, const AnsiString& fault);
