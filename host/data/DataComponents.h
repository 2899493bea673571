// The database components of the project being designed: a connection,
// tables with their field definitions, and data sources. Nothing here talks
// to a server; the components carry the published state that the designer
// (and anyone reading the IDE's objects) sees.
#pragma once

#include <array>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/Interfaces.h"
#include "rtl/SysUtils.h"
#include "vcl/Controls.h"
#include "vcl/Graphics.h"

RTL_EXCEPTION(EDatabaseError, Exception);

RTL_ENUM(TTransIsolation, tiDirtyRead, tiReadCommitted, tiRepeatableRead, tiSerializable);
RTL_ENUM(TConnectionOption, coAutoReconnect, coCompression, coPooling, coTracing);
RTL_SET(TConnectionOptions, TConnectionOption);
RTL_ENUM(TFieldType, ftInteger, ftString, ftCurrency, ftDateTime, ftBoolean);
RTL_EVENT(TLoginEvent, void(TObject* Sender, TStrings* LoginParams));

// Where the server listens, as the connection dialog stores it.
struct TServerEndpoint {
    AnsiString Host;
    int Port = 0;
};
RTL_NAMED_TYPE(TServerEndpoint, tkRecord);

// The driver a connection talks through; none is loaded at design time.
class IDbDriver : public IInterface {
public:
    static constexpr GUID IID = MakeGUID("{6E0B7A51-3C2D-4F1A-9B8E-2D7C5A4E1F03}");
    virtual AnsiString DriverName() = 0;

protected:
    ~IDbDriver() = default;
};
using _di_IDbDriver = DelphiInterface<IDbDriver>;
RTL_NAMED_TYPE(_di_IDbDriver, tkInterface);

// A position in a table's result set, meaningful only to the driver.
struct TBookmarkHandle {
    void* Data = nullptr;
};
RTL_NAMED_TYPE(TBookmarkHandle, tkUnknown);

using TColumnWidths = std::array<int, 4>;
RTL_NAMED_TYPE(TColumnWidths, tkArray);
using TIndexFieldNames = std::vector<AnsiString>;
RTL_NAMED_TYPE(TIndexFieldNames, tkDynArray);

class TDbConnection : public TComponent {
    RTL_CLASS(TDbConnection, TComponent)
public:
    explicit TDbConnection(TComponent* owner);
    ~TDbConnection() override;

    TStrings* GetParams() const { return FParams; }
    void SetParams(TStrings* params) { FParams->Assign(params); }
    // Known only from an open session, as the server reports it.
    AnsiString GetServerVersion() const;
    TServerEndpoint GetEndpoint() const { return {HostName.ToAnsi(), Port}; }

    AnsiString DatabaseName;
    ShortString HostName;
    std::int32_t Port = 0;
    bool Connected = false;
    bool LoginPrompt = true;
    TTransIsolation Isolation = tiReadCommitted;
    TConnectionOptions Options;
    double ConnectTimeout = 0;
    std::int64_t MaxBlobSize = 0;
    Variant LastInsertId = Variant::Null();  // nothing inserted yet
    _di_IDbDriver Driver;
    TLoginEvent OnLogin;

private:
    TStringList* FParams;
};

class TFieldDef : public TCollectionItem {
    RTL_CLASS(TFieldDef, TCollectionItem)
public:
    explicit TFieldDef(TCollection* collection);
    ~TFieldDef() override;

    TFont* GetDisplayFont() const { return FDisplayFont; }
    void SetDisplayFont(TFont* font) { FDisplayFont->Assign(font); }

    AnsiString FieldName;
    TFieldType DataType = ftString;
    std::int32_t Size = 0;
    bool Required = false;

private:
    TFont* FDisplayFont;
};

class TFieldDefs : public TCollection {
    RTL_CLASS(TFieldDefs, TCollection)
public:
    TFieldDefs() : TCollection(TFieldDef::StaticClass()) {}
    TFieldDef* GetField(int index) const { return static_cast<TFieldDef*>(GetItem(index)); }
    // The field of that name (case-insensitive), or null.
    TFieldDef* Find(const AnsiString& name) const;
};

class TDataTable : public TComponent {
    RTL_CLASS(TDataTable, TComponent)
public:
    explicit TDataTable(TComponent* owner);
    ~TDataTable() override;

    TDbConnection* GetConnection() const { return FConnection; }
    void SetConnection(TDbConnection* connection) { ReplaceReference(this, FConnection, connection); }
    TFieldDefs* GetFieldDefs() const { return FFieldDefs; }
    // The fields named by KeyFieldName and SortFieldName, or null.
    TFieldDef* GetPrimaryKey() const { return FFieldDefs->Find(KeyFieldName); }
    TFieldDef* GetSortField() const { return FFieldDefs->Find(SortFieldName); }
    void Notification(TComponent* component, TOperation operation) override;

    AnsiString TableName;
    AnsiString KeyFieldName;
    AnsiString SortFieldName;
    bool Active = false;
    char FieldSeparator = ',';
    char16_t CurrencySymbol = u'$';
    WideString DisplayLabel;
    TColumnWidths ColumnWidths{};
    TIndexFieldNames IndexFieldNames;
    TBookmarkHandle Bookmark;

private:
    TDbConnection* FConnection = nullptr;
    TFieldDefs* FFieldDefs;
};

class TDataSource : public TComponent {
    RTL_CLASS(TDataSource, TComponent)
public:
    explicit TDataSource(TComponent* owner) : TComponent(owner) {}

    TDataTable* GetDataSet() const { return FDataSet; }
    void SetDataSet(TDataTable* table) { ReplaceReference(this, FDataSet, table); }
    void Notification(TComponent* component, TOperation operation) override;

    bool AutoEdit = true;
    TNotifyEvent OnDataChange;

private:
    TDataTable* FDataSet = nullptr;
};
