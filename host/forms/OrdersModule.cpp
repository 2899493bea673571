/*
 * Reads the module's components from the resource, then sets two properties of OrdersTable in
 * code. That order is needed, as the OrdersTable pointer is null before the read.
 */
#include "host/forms/OrdersModule.h"

RTL_PUBLISHED(TOrdersModule) {
    RTL_FIELDS(MainConnection, OrdersTable, CustomersTable, OrdersSource, CustomersSource);
    RTL_METHODS(MainConnectionLogin);
}

TOrdersModule::TOrdersModule(TComponent* owner) : TDataModule(owner) {
    ReadFormResource();
    // What the table's design-time editor stores beside the resource.
    OrdersTable->ColumnWidths = {64, 180, 90, 0};
    OrdersTable->IndexFieldNames = {"OrderId", "Customer"};
}

void TOrdersModule::MainConnectionLogin(TObject*, TStrings* LoginParams) { LoginParams->Add("Password="); }
