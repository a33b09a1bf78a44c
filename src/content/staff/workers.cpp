// The departments, the workers' figures, their workplaces and the hire stations.

#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/staff/staff_parts.h"
#include "engine/animation/animator.h"
#include "engine/data/assets.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/player/layers.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"
#include "game/staff/employee_rv.h"
#include "game/staff/store_restocker_manager.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr const char* kTableFile = "departments.json";
/// The profile that a department's hire stations offer.
constexpr int kStationProfile = 1;
constexpr float kWalkingSpeed = 2.6f;
// Overhead labels further away than this are not drawn.
constexpr float kLabelDistance = 15;

// One profile as the table writes it; MakeProfile turns it into the EmployeeData that the game
// uses.
struct ProfileRow {
    std::string name;
    std::string tag;
    std::string tagIcon;
    std::string description;
    CostType paidWith = CostType::Cash;
    float price = 0;
    int unlockLevel = 1;
    float servingTime = 0;
    float askEvery = 1;

    void Fields(Archive& archive) {
        archive("name", name);
        archive("tag", tag);
        archive("tagIcon", tagIcon);
        archive("description", description);
        // The table gives the way of paying as one of these words, not as a number.
        archive.Named("paidWith", paidWith, {"Cash", "Blitz", "Video"});
        archive("price", price);
        archive("unlockLevel", unlockLevel);
        archive("servingTime", servingTime);
        archive("askEvery", askEvery);
    }
};

struct DepartmentRow {
    std::string name;
    std::string title;
    /// A profile wears this look, followed by its position.
    std::string look;
    int reqLevel = 1;
    int stationVideos = 1;
    std::vector<ProfileRow> profiles;

    void Fields(Archive& archive) {
        archive("name", name);
        archive("title", title);
        archive("look", look);
        archive("reqLevel", reqLevel);
        archive("stationVideos", stationVideos);
        archive("profiles", profiles);
    }
};

/// By the name of the kind of worker.
using DepartmentTable = std::map<std::string, DepartmentRow>;

// The file is read on the first call and kept, so every later call returns the same table and the
// references that RowOf gives out stay valid.
const DepartmentTable& Table() {
    static const auto table = Assets::Load<DepartmentTable>(kTableFile);
    return table;
}

// For kinds that must have profiles. A station offers profile 1, so a row needs at least two of
// them: with one, 1 <= 1 holds and the table is rejected. The return below reads through the
// iterator, so it counts on Reject not coming back.
const DepartmentRow& RowOf(EmployeeType kind) {
    const auto row = Table().find(std::string(ToString(kind)));
    if (row == Table().end() || row->second.profiles.size() <= kStationProfile) {
        Assets::Reject(kTableFile, fmt::format("{} has a workplace, so it needs its profiles", ToString(kind)));
    }
    return row->second;
}

// Joins the row's look and the position, counted from 0: a look of "Cleaner" gives "Cleaner0" for
// the first profile and "Cleaner1" for the second.
std::string LookOf(EmployeeType kind, int profile) {
    return RowOf(kind).look + std::to_string(profile);
}

// The position must be within the row's profiles, as it is used unchecked. It also becomes the
// employeeId, from which SetWorkerClass works out the look again, so the two must stay the same.
EmployeeData MakeProfile(EmployeeType kind, int position) {
    const ProfileRow& row = RowOf(kind).profiles[position];
    return {.employeeId = position,
            .employeeName = row.name,
            .employeeType = kind,
            .hiringCosts = {{row.paidWith, row.price}},
            .unlockLevel = row.unlockLevel,
            .employeeTag = row.tag,
            .tagSprite = Sprite::Pictogram(row.tagIcon),
            .displayImg = kit::Portrait(LookOf(kind, position)),
            .servingTime = row.servingTime,
            .managerCommunicationDelay = row.askEvery,
            .empDescription = row.description};
}

Object& AddOverheadLabel(Object& person, std::string_view name, Vec2 metres) {
    Object& label = AddWorldCanvas(person, name, {0, 2 + metres.y / 2, 0}, metres);
    Canvas& canvas = *label.Get<Canvas>();
    canvas.faceCamera = true;
    canvas.cullDistance = kLabelDistance;
    label.Add<ClearOfHud>();
    label.Add<ClearOfLabels>();
    return label;
}

// Gives the worker both the text and the whole canvas, so the time can be updated and the label
// hidden as one.
void AddDutyLabel(Employee& employee) {
    Object& label = AddOverheadLabel(employee.GetObject(), "DutyTime", {0.86f, 0.18f});
    Object& pill = kit::Card(label, "Pill", Place::Fill(), theme::kGlass, 18);
    kit::Icon(pill, "Icon", "⏳", at::Left(8, 0, 22, 22));
    employee.remaningutyTimeText = kit::Readout(pill, "Time", "", Place::Fill({32, 0, 10, 0}));
    employee.timerCanvas = label;
}

// Must be called after the workplace has been added to the department, since the offer points at
// the last one. The podium, the figure and the label are all children of the station, so hiding it
// hides the whole offer.
Object& AddHireStation(Object& parent, const Departments& department, const Spot& spot) {
    const EmployeeType kind = department.deptEmployeeType;
    Object& station = kit::Point(parent, fmt::format("Hire{}", ToString(kind)), spot);
    station.SetActive(false);
    kit::Prop(station, "hire_podium", {}, {.solid = false, .shadow = false});
    Object& person = station.AddChild("Candidate", {0, 0.05f, 0});
    kit::Figure(person, LookOf(kind, kStationProfile));
    // A trigger that does not shape navigation: the player can be noticed here, but walkers' paths
    // are not bent around the station.
    station.Add<CapsuleCollider>(0.42f, 2.1f).SetTrigger(true).shapesNavigation = false;
    // Comes after the podium and the candidate so that it reaches both; the label is added later
    // and keeps its own layer.
    station.SetLayerOfTree(layers::kFigure);

    auto& offer = station.Add<EmployeeRV>();
    offer.employeeName = RowOf(kind).title;
    offer.deptEmployeeType = kind;
    // LookOf above has already gone through RowOf, which rejects a kind with fewer than two
    // profiles, so this index exists once LoadDepartments has run.
    offer.employeeData = department.avlEmployees[kStationProfile];
    // The new workplace is the last in the list, so the department's first station gets index 0
    // and its second gets 1.
    offer.workPlaceIndex = int(department.departmentsWorkPlaces.size()) - 1;
    offer.requiredRVToUnlock = RowOf(kind).stationVideos;

    Object& card = kit::Card(AddOverheadLabel(station, "Offer", {1.24f, 0.4f}), "Card", Place::Fill(), theme::kVideo);
    kit::Label(card, "Title", offer.employeeName, Place::Top(36, 3, 8), {.size = 24});
    Object& pill = kit::Card(card, "Videos", Place::Bottom(34, 6, 8), theme::kWell, 10);
    offer.hireText = kit::Label(pill, "Hire", "Hire", Place::Fill({10, 0, 76, 0}), {.size = 22, .color = theme::kGold});
    kit::Icon(pill, "Icon", theme::kVideoIcon, at::Right(40, 0, 26, 26));
    offer.remaningAdsText = kit::Readout(pill, "Count", "", Place::Right(32, 6), {.size = 24});
    return station;
}

} // namespace

// Shared by workers and thieves. It returns the agent so that the caller can adjust it;
// SetWorkerClass, for one, switches it off at once.
NavAgent& MakeWalker(Object& person, std::string_view look) {
    person.tag = tags::kEmployee;
    kit::Figure(person, look);
    // Follows the figure, so that the parts it adds get the layer too.
    person.SetLayerOfTree(layers::kFigure);
    // A trigger reports touches without pushing, which is what keeps a walker from blocking the
    // player.
    person.Add<CapsuleCollider>().SetTrigger(true);
    person.Add<Body>(true);
    auto& agent = person.Add<NavAgent>();
    agent.agentType = Navigation::kAllFloors;
    agent.speed = kWalkingSpeed;
    return agent;
}

void LoadDepartments(MapSite& map) {
    auto& staff = map.Find<EmployeeManager>();
    for (int index = 0; index < kDepartmentCount; ++index) {
        const auto kind = EmployeeType(index);
        Departments& department = staff.Department(kind);
        department.deptEmployeeType = kind;
        department.deptName = ToString(kind);
        // The name is the table's key up to this point and becomes the row's own name below. The
        // check comes before RowOf, which would reject the whole table; a kind without a row just
        // keeps its key as its name and has no profiles.
        if (!Table().contains(department.deptName)) {
            continue;
        }
        const DepartmentRow& row = RowOf(kind);
        department.deptName = row.name;
        department.reqLevel = row.reqLevel;
        for (int position = 0; position < int(row.profiles.size()); ++position) {
            department.avlEmployees.push_back(MakeProfile(kind, position));
        }
    }
}

// Changes the profiles that LoadDepartments has already made, so calling it earlier would do
// nothing. Each profile's model builder keeps its own look and its own copy of addWorker, and runs
// when a figure is made.
void SetWorkerClass(MapSite& map, EmployeeType department, std::function<void(Object& figure)> addWorker) {
    for (EmployeeData& profile : map.Find<EmployeeManager>().Department(department).avlEmployees) {
        profile.model = {std::string(ToString(department)),
                         [look = LookOf(department, profile.employeeId), addWorker](Object& figure) {
                             // The agent starts switched off, before the worker's class is added,
                             // so the figure does not navigate until something enables it.
                             MakeWalker(figure, look).SetEnabled(false);
                             addWorker(figure);
                             // addWorker must have added a class derived from Employee by now,
                             // because the result is used without a check.
                             AddDutyLabel(*figure.Get<Employee>());
                         }};
    }
}

Object& AddWorkplace(MapSite& map, Object& parent, EmployeeType department, const WorkplacePlan& plan) {
    Object& points = parent.AddChild(fmt::format("{}Workplace", ToString(department)));
    Object& entrance = kit::Point(points, "Entrance", plan.entrance);
    Departments& entry = map.Find<EmployeeManager>().Department(department);
    // The entrance serves as both the spawning and the leaving point. The entry goes in before the
    // station is made, which takes its index from the list's size.
    entry.departmentsWorkPlaces.push_back({.workPoint = kit::Point(points, "Work", plan.work),
                                           .spawnPoint = entrance,
                                           .restPoint = kit::Point(points, "Rest", plan.rest),
                                           .leavingPoint = entrance,
                                           .isUnlocked = plan.unlocked});

    Object& station = AddHireStation(parent, entry, plan.station.value_or(plan.rest));
    // Find gives null for a department that is not a restocker's, and its station then stays
    // hidden. StoreRestockerManager itself must already be on the map, whatever the department.
    if (RestockerType* restockers = map.Find<StoreRestockerManager>().Find(department)) {
        restockers->StoreRestockerRV.push_back(station);
        station.SetActive(true);
    }
    return station;
}
