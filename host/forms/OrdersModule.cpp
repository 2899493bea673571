#include "host/forms/OrdersModule.h"

RTL_PUBLISHED(TOrdersModule) {
    p.Field("MainConnection", &TOrdersModule::MainConnection);
    p.Field("OrdersTable", &TOrdersModule::OrdersTable);
    p.Field("CustomersTable", &TOrdersModule::CustomersTable);
    p.Field("OrdersSource", &TOrdersModule::OrdersSource);
    p.Field("CustomersSource", &TOrdersModule::CustomersSource);
    p.Method("MainConnectionLogin", &TOrdersModule::MainConnectionLogin);
}

TOrdersModule::TOrdersModule(TComponent* owner) : TDataModule(owner) {
    ReadFormResource();
    // What the table's design-time editor stores beside the resource.
    OrdersTable->ColumnWidths = {64, 180, 90, 0};
    OrdersTable->IndexFieldNames = {"OrderId", "Customer"};
}

void TOrdersModule::MainConnectionLogin(TObject*, TStrings* LoginParams) { LoginParams->Add("Password="); }
