// The IDE's own objects are what the viewer shows; these tests hold the
// graph to what it has to offer a reader.
#include <gtest/gtest.h>

#include <set>

#include "host/Ide.h"
#include "host/forms/OrderForm.h"
#include "host/forms/OrdersModule.h"
#include "rtl/Properties.h"
#include "vcl/ExtCtrls.h"

namespace {
struct ObjectGraphTest : ::testing::Test {
    ObjectGraphTest() : Ide(std::make_unique<TIde>()) {}
    ~ObjectGraphTest() override { Ide->Shutdown(); }

    template <class T>
    T* Find(const char* name) const {
        return dynamic_cast<T*>(Application->FindComponent(name));
    }

    std::unique_ptr<TIde> Ide;
};

std::vector<PPropInfo> Props(TObject* object) {
    TTypeKinds every;
    for (int kind = 0; kind < TypeKindCount; ++kind) every.Include(kind);
    PTypeInfo info = object->ClassType()->ClassInfo();
    std::vector<PPropInfo> props(static_cast<std::size_t>(GetTypeData(info)->PropCount));
    props.resize(static_cast<std::size_t>(GetPropList(info, every, props.data(), false)));
    return props;
}

// Every object reached from `object` through ownership and class-typed properties.
void Walk(TObject* object, std::set<TObject*>& seen) {
    if (!object || !seen.insert(object).second) return;
    if (auto* component = dynamic_cast<TComponent*>(object))
        for (int i = 0; i < component->GetComponentCount(); ++i) Walk(component->GetComponent(i), seen);
    for (PPropInfo prop : Props(object))
        if ((*prop->PropType)->Kind == tkClass) Walk(GetObjectProp(object, prop), seen);
}
}  // namespace

TEST_F(ObjectGraphTest, PublishesAPropertyOfEveryKind) {
    std::set<TObject*> objects;
    Walk(Application, objects);
    std::set<int> kinds;
    for (TObject* object : objects)
        for (PPropInfo prop : Props(object)) kinds.insert((*prop->PropType)->Kind);
    for (int kind = 0; kind < TypeKindCount; ++kind) EXPECT_TRUE(kinds.contains(kind)) << "kind " << kind;
}

TEST_F(ObjectGraphTest, TheConnectionKnowsItsServerVersionOnlyWhileConnected) {
    auto* connection = Find<TOrdersModule>("OrdersModule")->MainConnection;
    EXPECT_THROW(GetStrProp(connection, GetPropInfo(connection, "ServerVersion")), EDatabaseError);
    connection->Connected = true;
    EXPECT_EQ(GetStrProp(connection, GetPropInfo(connection, "ServerVersion")).str(), "OrdersServer 4.2");
}

TEST_F(ObjectGraphTest, HoldsValuesAReaderMustCopeWith) {
    auto* module = Find<TOrdersModule>("OrdersModule");
    TDbConnection* connection = module->MainConnection;
    EXPECT_TRUE(GetVariantProp(connection, GetPropInfo(connection, "LastInsertId")).IsNull());

    // The same field definition behind two properties; an item of the
    // table's collection, with a font of its own.
    TDataTable* orders = module->OrdersTable;
    TObject* key = GetObjectProp(orders, "PrimaryKey");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key, GetObjectProp(orders, "SortField"));
    EXPECT_EQ(key, orders->GetFieldDefs()->GetItem(0));
    EXPECT_NE(GetObjectProp(key, "DisplayFont"), nullptr);

    // Components held by components that do not own them, one of them on another form.
    EXPECT_EQ(GetObjectProp(orders, "Connection"), connection);
    EXPECT_EQ(GetObjectProp(Find<TOrderForm>("OrderForm")->OrderSource, "DataSet"), orders);
    EXPECT_NE(orders->GetOwner(), Find<TOrderForm>("OrderForm"));

    // The connection reports its typed values as published.
    EXPECT_EQ(GetInt64Prop(connection, GetPropInfo(connection, "MaxBlobSize")), 4294967296);
    EXPECT_EQ(GetStrProp(orders, GetPropInfo(orders, "DisplayLabel")).str(), "Bestellungen \u2013 \u00dcbersicht");
    EXPECT_EQ(GetOrdProp(orders, GetPropInfo(orders, "CurrencySymbol")), 0x20AC);
}

TEST_F(ObjectGraphTest, HasAnUnnamedComponent) {
    TComponent* window = Application->FindComponent("IdeMainWindow");
    ASSERT_NE(window, nullptr);
    bool unnamedTimer = false;
    for (int i = 0; i < window->GetComponentCount(); ++i)
        unnamedTimer |= dynamic_cast<TTimer*>(window->GetComponent(i)) && window->GetComponent(i)->GetName().IsEmpty();
    EXPECT_TRUE(unnamedTimer);
}
