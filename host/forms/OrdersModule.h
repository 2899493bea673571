// The project's data module: a connection, tables and data sources.
#pragma once

#include "host/data/DataComponents.h"
#include "vcl/Forms.h"

// The component pointers start as null and are filled while the constructor reads the resource, so
// code that uses them needs a fully constructed module.
class TOrdersModule : public TDataModule {
    RTL_CLASS(TOrdersModule, TDataModule)
public:
    explicit TOrdersModule(TComponent* owner);

    TDbConnection* MainConnection = nullptr;
    TDataTable* OrdersTable = nullptr;
    TDataTable* CustomersTable = nullptr;
    TDataSource* OrdersSource = nullptr;
    TDataSource* CustomersSource = nullptr;

    void MainConnectionLogin(TObject* Sender, TStrings* LoginParams);
};
