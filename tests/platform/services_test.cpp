/*
 * Checks the services under the game: the data folder, preferences, web access and facts about the
 * device. Each test starts Services on a temporary folder of its own, and replies become ready
 * only as Update is called. Web addresses are answered by a server on the same machine, and the
 * device facts are read from a made-up system folder, so the expected values do not depend on
 * where the tests run.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/loopback_server.h"
#include "support/temp_folder.h"

TEST(Services, OneGameToADataFolderWhichKeepsItsIdAndPreferences) {
    const TempFolder folder;
    std::string id;
    {
        // The inner block matters: first must be gone before the folder can be opened again below.
        // While it lives, a second Services on the same folder throws.
        Services first(folder.Path());
        EXPECT_THROW(Services second(folder.Path()), std::runtime_error);
        id = Device::Current().UniqueId();
        first.preferences.SetFloat("Sensitivity", 3.5f);
    }
    Services again(folder.Path());
    EXPECT_EQ(again.device.UniqueId(), id);
    EXPECT_EQ(again.preferences.GetFloat("Sensitivity"), 3.5f);
    // A number is not turned into text: asking for the key as a string gives the fallback.
    EXPECT_EQ(again.preferences.GetString("Sensitivity", "none"), "none");
}

TEST(Services, AnswersComeLaterAndOnlyWebAddressesAreOpened) {
    const TempFolder folder;
    Services services(folder.Path());
    // The space and the # have a meaning of their own in an address, so FileUrl has to escape them
    // for the file to be found.
    const std::filesystem::path file = services.dataFolder / "a file #1";
    Files().Replace(file, "body");
    services.conditions.latency = 1;
    const auto found = services.http.Get(FileUrl(file), 5);
    const auto missing = services.http.Get(FileUrl(services.dataFolder / "none"), 5);
    // With a latency of 1, half a second is too early for an answer, and the second half makes
    // both ready. A missing file is answered as well, with no body.
    services.Update(0.5f);
    EXPECT_FALSE(found.Ready());
    services.Update(0.5f);
    EXPECT_EQ(found.Get(), "body");
    EXPECT_EQ(missing.Get(), std::nullopt);

    EXPECT_FALSE(services.device.OpenUrl(FileUrl(file)));
    EXPECT_FALSE(services.device.OpenUrl("--help"));
}

TEST(Services, AWebAddressIsFetchedThroughRedirectsButNeverIntoALocalFile) {
    const TempFolder folder;
    Services services(folder.Path());
    const LoopbackServer server{
        {"/page", {"body"}},
        {"/moved", {"", "302 Found\r\nLocation: /page"}},
        {"/prying", {"", "302 Found\r\nLocation: " + FileUrl(services.dataFolder / "device_id")}},
        {"/broken", {"Sorry", "500 Internal Server Error"}}};
    const std::pair<const char*, Http::Body> cases[] = {
        {"/page", "body"}, {"/moved", "body"}, {"/prying", {}}, {"/broken", {}}, {"/missing", {}}};
    for (const auto& [path, body] : cases) {
        const auto reply = services.http.Get(server.Url(path), 20);
        while (!reply.Ready()) {
            std::this_thread::yield();
            services.Update(0);
        }
        EXPECT_EQ(reply.Get(), body) << path;
    }
}

TEST(Services, TheDeviceNamesItsMakerAndModelAsTheFirmwareOrTheBoardDoes) {
    const struct {
        const char* maker;
        const char* product;
        const char* board;
        const char* model;
    } cases[] = {
        {"LENOVO\n", "20XW\n", nullptr, "LENOVO 20XW"},
        {"Dell Inc.", "Dell Inc. XPS 13", nullptr, "Dell Inc. XPS 13"},
        {"", " Default string ", nullptr, "Default string"},
        {"ASUS", "", nullptr, "ASUS"},
        {nullptr, nullptr, "Raspberry Pi 4 Model B Rev 1.4", "Raspberry Pi 4 Model B Rev 1.4"},
        {nullptr, nullptr, nullptr, "desktop"},
    };
    for (const auto& [maker, product, board, model] : cases) {
        const TempFolder root;
        const auto write = [&root](const std::string& file, const char* text, std::string_view end = "") {
            // A null means that the file does not exist, while empty text gives an empty file.
            if (text) {
                const std::filesystem::path path = std::filesystem::path(root.Path()) / file;
                std::filesystem::create_directories(path.parent_path());
                std::ofstream(path) << text << end;
            }
        };
        write("sys/devices/virtual/dmi/id/sys_vendor", maker);
        write("sys/devices/virtual/dmi/id/product_name", product);
        // A device tree ends its text with a zero byte.
        write("proc/device-tree/model", board, std::string_view("\0", 1));
        EXPECT_EQ(ReadDeviceModel(root.Path()), model) << (board ? board : product ? product : "nothing");
    }

    const TempFolder folder;
    const Services services(folder.Path());
    EXPECT_EQ(services.device.facts.model, ReadDeviceModel());
    EXPECT_GT(services.device.facts.systemMemoryMb, 0);
}
