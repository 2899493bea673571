// The project's data module: one connection, the tables read through it and
// the data sources the forms bind to.
object OrdersModule: TOrdersModule
  object MainConnection: TDbConnection
    DatabaseName = 'ORDERS'
    HostName = 'db.orders.example'
    Port = 5432
    LoginPrompt = False
    Isolation = tiRepeatableRead
    Options = [coAutoReconnect, coCompression]
    ConnectTimeout = 2.5
    MaxBlobSize = 4294967296
    Params.Strings = (
      'User_Name=clerk'
      'Charset=UTF8'
      'Role=order_entry')
    OnLogin = MainConnectionLogin
  end
  object OrdersTable: TDataTable
    Connection = MainConnection
    TableName = 'ORDERS'
    KeyFieldName = 'OrderId'
    SortFieldName = 'OrderId'
    FieldSeparator = ';'
    CurrencySymbol = #8364
    DisplayLabel = 'Bestellungen '#8211' '#220'bersicht'
    FieldDefs = <
      item
        FieldName = 'OrderId'
        DataType = ftInteger
        Required = True
        DisplayFont.Style = [fsBold]
      end
      item
        FieldName = 'Customer'
        Size = 60
      end
      item
        FieldName = 'Amount'
        DataType = ftCurrency
        DisplayFont.Color = clNavy
      end>
  end
  object CustomersTable: TDataTable
    Connection = MainConnection
    TableName = 'CUSTOMERS'
    KeyFieldName = 'CustomerId'
    FieldDefs = <
      item
        FieldName = 'CustomerId'
        DataType = ftInteger
        Required = True
      end
      item
        FieldName = 'Name'
        Size = 80
      end>
  end
  object OrdersSource: TDataSource
    DataSet = OrdersTable
  end
  object CustomersSource: TDataSource
    DataSet = CustomersTable
    AutoEdit = False
  end
end
