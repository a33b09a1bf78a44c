#include "game/business/customer.h"

#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "game/business/model_pool.h"
#include "support/player.h"

namespace {

class Visitor : public Customer {
public:
    void UpdateEnqueueCustomerTarget(int, Object&) override {}
    void MakeCustomerLeave() override {}
};

std::vector<std::string> Names(const std::vector<Ref<Visitor>>& visitors) {
    std::vector<std::string> names;
    for (const Ref<Visitor>& visitor : visitors) {
        names.push_back(visitor->GetObject().IsActiveInScene() ? visitor->customerName : "-");
    }
    return names;
}

} // namespace

TEST(Customer, TwoAboutAtOnceNeverShareAName) {
    std::vector<Ref<Visitor>> visitors;
    Player player = Player::InScene([&](Object& root) {
        for (const char* look : {"Amelia", "Amelia", "Ben", "Amelia"}) {
            Object& person = root.AddChild(look);
            person.Add<NavAgent>();
            auto& visitor = person.Add<Visitor>();
            visitor.customerName = look;
            visitors.push_back(visitor);
        }
    });
    EXPECT_EQ(Names(visitors), (std::vector<std::string>{"Amelia", "Amelia B.", "Ben", "Amelia C."}));
    // One who waits out of sight, as a laundry's customer does for the order, keeps the name and nobody takes it
    // meanwhile; one whose visit is over frees it for whoever comes next.
    ModelPool pool;
    visitors[1]->GetObject().SetActive(false);
    pool.Return(visitors[0]->GetObject());
    pool.Return(visitors[3]->GetObject());
    EXPECT_EQ(Names(visitors), (std::vector<std::string>{"-", "-", "Ben", "-"}));
    visitors[3]->GetObject().SetActive(true);
    visitors[0]->GetObject().SetActive(true);
    visitors[1]->GetObject().SetActive(true);
    EXPECT_EQ(Names(visitors), (std::vector<std::string>{"Amelia C.", "Amelia B.", "Ben", "Amelia"}));
}
