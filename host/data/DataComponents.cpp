/*
 * Publishes the properties of the database components by name and registers the component classes.
 * Each owner creates its sub-objects in the constructor and deletes them in the destructor: the
 * connection its parameters, a field its font, a table its field definitions. References between
 * components are not owned; Notification clears them when the other end goes.
 */
#include "host/data/DataComponents.h"

RTL_PUBLISHED(EDatabaseError) {}

RTL_PUBLISHED(TDbConnection) {
    p.Property("DatabaseName", &TDbConnection::DatabaseName, &TDbConnection::DatabaseName);
    p.Property("HostName", &TDbConnection::HostName, &TDbConnection::HostName);
    p.Property("Port", &TDbConnection::Port, &TDbConnection::Port);
    // Default only tells the streaming which value may be left out; it sets nothing, so it must
    // equal what a new object starts with, or a saved value would come back changed.
    p.Property("Connected", &TDbConnection::Connected, &TDbConnection::Connected).Default(false);
    p.Property("LoginPrompt", &TDbConnection::LoginPrompt, &TDbConnection::LoginPrompt).Default(true);
    p.Property("Isolation", &TDbConnection::Isolation, &TDbConnection::Isolation).Default(tiReadCommitted);
    p.Property("Options", &TDbConnection::Options, &TDbConnection::Options);
    p.Property("ConnectTimeout", &TDbConnection::ConnectTimeout, &TDbConnection::ConnectTimeout);
    p.Property("MaxBlobSize", &TDbConnection::MaxBlobSize, &TDbConnection::MaxBlobSize);
    p.Property("Params", &TDbConnection::GetParams, &TDbConnection::SetParams);
    // Without a setter the property is read-only, and Stored(false) keeps it out of saved forms.
    // Reading it can raise, as GetServerVersion does while not connected.
    p.Property("ServerVersion", &TDbConnection::GetServerVersion).Stored(false);
    p.Property("Endpoint", &TDbConnection::GetEndpoint).Stored(false);
    p.Property("LastInsertId", &TDbConnection::LastInsertId).Stored(false);
    p.Property("Driver", &TDbConnection::Driver).Stored(false);
    p.Property("OnLogin", &TDbConnection::OnLogin, &TDbConnection::OnLogin);
}

TDbConnection::TDbConnection(TComponent* owner) : TComponent(owner), FParams(new TStringList) {}

TDbConnection::~TDbConnection() { delete FParams; }

AnsiString TDbConnection::GetServerVersion() const {
    if (!Connected) throw EDatabaseError(GetName() + ": the server version is known only while connected");
    return "OrdersServer 4.2";
}

RTL_PUBLISHED(TFieldDef) {
    p.Property("FieldName", &TFieldDef::FieldName, &TFieldDef::FieldName);
    p.Property("DataType", &TFieldDef::DataType, &TFieldDef::DataType).Default(ftString);
    p.Property("Size", &TFieldDef::Size, &TFieldDef::Size).Default(0);
    p.Property("Required", &TFieldDef::Required, &TFieldDef::Required).Default(false);
    p.Property("DisplayFont", &TFieldDef::GetDisplayFont, &TFieldDef::SetDisplayFont);
}

TFieldDef::TFieldDef(TCollection* collection) : TCollectionItem(collection), FDisplayFont(new TFont) {}

TFieldDef::~TFieldDef() { delete FDisplayFont; }

RTL_PUBLISHED(TFieldDefs) {}

TFieldDef* TFieldDefs::Find(const AnsiString& name) const {
    // A field whose name is not filled in yet would match an empty name, so none is looked for.
    if (name.IsEmpty()) return nullptr;
    // Case does not count, and of two fields with the same name the first wins: "orderid" finds
    // "OrderId".
    for (int i = 0; i < GetCount(); ++i)
        if (SameText(GetField(i)->FieldName, name)) return GetField(i);
    return nullptr;
}

RTL_PUBLISHED(TDataTable) {
    p.Property("Connection", &TDataTable::GetConnection, &TDataTable::SetConnection);
    p.Property("TableName", &TDataTable::TableName, &TDataTable::TableName);
    // No setter: the collection is filled in place, and the table keeps the one it made in its
    // constructor.
    p.Property("FieldDefs", &TDataTable::GetFieldDefs);
    p.Property("KeyFieldName", &TDataTable::KeyFieldName, &TDataTable::KeyFieldName);
    p.Property("SortFieldName", &TDataTable::SortFieldName, &TDataTable::SortFieldName);
    p.Property("PrimaryKey", &TDataTable::GetPrimaryKey).Stored(false);
    p.Property("SortField", &TDataTable::GetSortField).Stored(false);
    p.Property("Active", &TDataTable::Active, &TDataTable::Active).Default(false);
    p.Property("FieldSeparator", &TDataTable::FieldSeparator, &TDataTable::FieldSeparator);
    p.Property("CurrencySymbol", &TDataTable::CurrencySymbol, &TDataTable::CurrencySymbol);
    p.Property("DisplayLabel", &TDataTable::DisplayLabel, &TDataTable::DisplayLabel);
    p.Property("ColumnWidths", &TDataTable::ColumnWidths).Stored(false);
    p.Property("IndexFieldNames", &TDataTable::IndexFieldNames).Stored(false);
    p.Property("Bookmark", &TDataTable::Bookmark).Stored(false);
}

TDataTable::TDataTable(TComponent* owner) : TComponent(owner), FFieldDefs(new TFieldDefs) {}

TDataTable::~TDataTable() { delete FFieldDefs; }

void TDataTable::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // The connection is going away; without this FConnection would point at freed memory. Other
    // operations and other components change nothing here.
    if (operation == opRemove && component == FConnection) FConnection = nullptr;
}

RTL_PUBLISHED(TDataSource) {
    p.Property("DataSet", &TDataSource::GetDataSet, &TDataSource::SetDataSet);
    p.Property("AutoEdit", &TDataSource::AutoEdit, &TDataSource::AutoEdit).Default(true);
    p.Property("OnDataChange", &TDataSource::OnDataChange, &TDataSource::OnDataChange);
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // As in TDataTable: a source can outlive its data set and then has none.
    if (operation == opRemove && component == FDataSet) FDataSet = nullptr;
}

namespace {
// The variable is there for its initializer, which runs during static initialisation and so needs
// no call from elsewhere. TFieldDefs is not listed; a table makes its own in its constructor.
const bool Registered = [] {
    RegisterClasses({TDbConnection::StaticClass(), TDataTable::StaticClass(), TDataSource::StaticClass()});
    return true;
}();
}  // namespace
