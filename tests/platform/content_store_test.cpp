/*
 * Checks the store that downloads packages of files, keeps them in a cache and loads them as
 * records or scenes. Pack builds a package with its matching index entry, and Shelf publishes such
 * packages in a folder and opens stores on it. Answers arrive as replies that become ready only
 * while the dispatcher, the web access and the store are updated, which Shelf::Wait does. A
 * package is downloaded first and loaded second, and the tests try to break each of these steps
 * separately.
 */
#include "platform/content_store.h"

#include <gtest/gtest.h>

#include "engine/data/assets.h"
#include "platform/files.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

// The index entry and the bytes are kept apart, so that a test can publish an entry that does not
// match what is served.
struct Packed {
    ContentPackage package;
    std::string bytes;
};

Packed Pack(const std::string& name, std::vector<ContentFile> files, std::vector<std::string> labels = {}) {
    Packed packed{.package = {.name = name, .file = name + ".pack", .labels = std::move(labels), .keys = {name}},
                  .bytes = PackFiles(files)};
    // Size and checksum are taken from the finished bytes, so a package is valid unless a test
    // changes it afterwards. It answers to its name as a key and to any labels given.
    packed.package.size = int64_t(packed.bytes.size());
    packed.package.checksum = Sha256(packed.bytes);
    return packed;
}

std::string IndexOf(const std::vector<ContentPackage>& packages) {
    return Archive::Write(ContentIndex{packages}).Json();
}

/// A store on a folder of packages, with its cache in a folder of its own.
struct Shelf {
    TempFolder folder;
    // The order of these members matters: the dispatcher is built on the conditions, and the web
    // access on both. They are destroyed in the reverse order, and the folder goes last.
    Conditions conditions;
    Dispatcher dispatcher{conditions};
    Http http{dispatcher, conditions};

    std::filesystem::path Root() const { return folder.Path(); }
    std::filesystem::path Cache() const { return Root() / "cache"; }

    void Put(const std::vector<Packed>& packs) const {
        std::vector<ContentPackage> packages;
        Files().CreateFolder(Root() / "shop");
        for (const Packed& packed : packs) {
            Files().Replace(Root() / "shop" / packed.package.file, packed.bytes);
            packages.push_back(packed.package);
        }
        // The index is written after the packages it lists, from their entries as they stand, and
        // replaces an index put there earlier.
        Files().Replace(Root() / "shop/index.json", IndexOf(packages));
    }
    // Without an address the store reads the index in the shop folder through a file URL. Stores
    // opened from one Shelf share its cache, so a second one finds what the first has downloaded.
    ContentStore Open(std::string address = {}) {
        return ContentStore(http, address.empty() ? FileUrl(Root() / "shop/index.json") : address, Cache());
    }
    template <class T>
    T Wait(ContentStore& store, const Reply<T>& reply) {
        while (!reply.Ready()) {
            // The answer may depend on work in another thread, so the loop gives up its turn
            // before it updates. The dispatcher is moved on by 0 seconds: waiting here lets no
            // game time pass.
            std::this_thread::yield();
            dispatcher.Update(0);
            http.Update();
            store.Update();
        }
        return reply.Get();
    }
};

} // namespace

TEST(ContentStore, ChecksumsAreSha256) {
    EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This text is 56 bytes long. With the closing byte and the 8-byte length it no longer fits in
    // one block of 64, so the padding spills into a second. The million letters below check many
    // blocks in a row.
    EXPECT_EQ(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Sha256(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(ContentStore, DownloadsIntoTheCacheAndLoadsRecordsAndScenes) {
    Shelf shelf;
    const Packed looks = Pack("Looks",
                              {{"records/Look/blue.json", R"({"colour": "blue"})"},
                               {"records/Look/red.json", R"({"colour": "red"})"},
                               {"records/Other/x.json", "{}"},
                               {"models/test_store/lamp.model", "model test_store_lamp\n"}},
                              {"Themes"});
    const Packed harbour = Pack("Harbour", {{"test_store/harbour.json", "[1, 2]"}});
    shelf.Put({looks, harbour});
    ContentStore store = shelf.Open();
    EXPECT_TRUE(shelf.Wait(store, store.Initialize()));

    // "Themes" is a label and not the name of the package, so this also checks that packages are
    // found by label.
    EXPECT_EQ(shelf.Wait(store, store.SizeToDownload("Themes")), looks.package.size);
    EXPECT_EQ(shelf.Wait(store, store.LoadRecords("Look", "Themes")), std::nullopt) << "not downloaded yet";
    // A key that no package answers to gives None, which is neither a success nor a failure.
    EXPECT_EQ(shelf.Wait(store, store.Download("Nothing")), DownloadStatus::None);
    EXPECT_EQ(shelf.Wait(store, store.Download("Themes")), DownloadStatus::Succeeded);
    EXPECT_EQ(Files().Read(shelf.Cache() / "Looks.pack"), looks.bytes);
    EXPECT_EQ(shelf.Wait(store, store.SizeToDownload("Themes")), 0);

    const auto records = shelf.Wait(store, store.LoadRecords("Look", "Themes"));
    ASSERT_TRUE(records);
    // The package holds two files under records/Look; the one under records/Other must not be
    // counted. A record takes its name from the file name without the extension, and blue comes
    // before red.
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[1].name, "red");
    EXPECT_EQ((*records)[1].json, R"({"colour": "red"})");
    // Only records were asked for, yet the model in the same package can now be read as an asset
    // too.
    EXPECT_EQ(Assets::ReadText("models/test_store/lamp.model"), "model test_store_lamp\n");
    EXPECT_EQ(Assets::List("models/test_store", ".model"), std::vector<std::string>{"models/test_store/lamp.model"});

    EXPECT_FALSE(shelf.Wait(store, store.LoadScene("Harbour"))) << "not downloaded yet";
    EXPECT_EQ(shelf.Wait(store, store.Download("Harbour")), DownloadStatus::Succeeded);
    EXPECT_TRUE(shelf.Wait(store, store.LoadScene("Harbour")));
    EXPECT_EQ(Assets::ReadText("test_store/harbour.json"), "[1, 2]");

    // A cache changed after the download is not the package that was listed.
    Files().Replace(shelf.Cache() / "Looks.pack", looks.bytes + " ");
    // The added space makes the cached file one byte too long, so the whole package counts as
    // still to be downloaded.
    EXPECT_EQ(shelf.Wait(store, store.SizeToDownload("Themes")), looks.package.size);
}

TEST(ContentStore, AShopThatAnswersBadlyFailsAndKeepsNothing) {
    Shelf shelf;
    const Packed good = Pack("Good", {{"records/Look/a.json", "{}"}});
    ContentPackage wrongSum = Pack("WrongSum", {{"records/Look/b.json", "{}"}}).package;
    // The size stays right and only the checksum belongs to another package, so the checksum alone
    // has to give this one away.
    wrongSum.checksum = good.package.checksum;
    const Packed cut = Pack("Cut", {{"records/Look/c.json", R"({"long": "enough to cut"})"}});
    const ContentPackage missing = Pack("Missing", {{"records/Look/d.json", "{}"}}).package;
    const LoopbackServer server{{"/index.json", {IndexOf({good.package, wrongSum, cut.package, missing})}},
                                {"/Good.pack", {good.bytes}},
                                {"/WrongSum.pack", {PackFiles({{"records/Look/b.json", "{}"}})}},
                                {"/Cut.pack", {cut.bytes.substr(0, cut.bytes.size() / 2)}},
                                {"/Missing.pack", {"Sorry", "500 Internal Server Error"}},
                                {"/bad/index.json", {"not json"}}};
    ContentStore store = shelf.Open(server.Url("/index.json"));

    EXPECT_EQ(shelf.Wait(store, store.Download("Good")), DownloadStatus::Succeeded);
    for (const char* name : {"WrongSum", "Cut", "Missing"}) {
        EXPECT_EQ(shelf.Wait(store, store.Download(name)), DownloadStatus::Failed) << name;
        // A failed download must leave no file behind, or a later start could take it for a
        // finished package.
        EXPECT_FALSE(Files().Exists(shelf.Cache() / (std::string(name) + ".pack"))) << name;
        EXPECT_FALSE(store.LastError().empty());
    }
    EXPECT_TRUE(Files().Exists(shelf.Cache() / "Good.pack"));

    shelf.conditions.online = false;
    // A new store has not read the index yet. Without a connection it cannot, so the download
    // fails even though Good.pack is in the cache, and the size is unknown rather than 0.
    ContentStore offline = shelf.Open(server.Url("/index.json"));
    EXPECT_EQ(shelf.Wait(offline, offline.Download("Good")), DownloadStatus::Failed);
    EXPECT_EQ(shelf.Wait(offline, offline.SizeToDownload("Good")), std::nullopt);
    shelf.conditions.online = true;
    ContentStore bad = shelf.Open(server.Url("/bad/index.json"));
    EXPECT_FALSE(shelf.Wait(bad, bad.Initialize()));
}

TEST(ContentStore, NothingInAPackageReachesOutsideTheModelsAndTables) {
    // In turn: a step up out of the folder, a step up further in, an absolute path, a folder that
    // is not allowed, an extension that is not allowed, a hidden file and an empty part.
    for (const char* path : {"../escape.json", "models/../../x.model", "/etc/x.json", "shaders/mesh.json",
                             "models/tool.sh", "models/.hidden.model", "models//x.model"}) {
        EXPECT_FALSE(IsContentPath(path)) << path;
        // PackFiles writes such paths without complaint; it is the unpacking that refuses them.
        EXPECT_NE(UnpackFiles(PackFiles({{path, "{}"}})).error, "") << path;
    }
    EXPECT_TRUE(IsContentPath("models/cruise/bridge.model"));
    // The entry claims 99 bytes, but only the 6 of "short" and its line end follow.
    EXPECT_NE(UnpackFiles("velloran package 1\nmodels/a.model 99\nshort\n").error, "");

    ContentIndex index{{Pack("Good", {}).package}};
    EXPECT_EQ(CheckIndex(index), std::nullopt);
    // The file of a package must be a plain visible name, as it is also the name used in the
    // cache.
    for (const char* file : {"../Good.pack", "/tmp/Good.pack", "sub/Good.pack", ".Good", ""}) {
        index.packages[0].file = file;
        EXPECT_NE(CheckIndex(index), std::nullopt) << file;
    }

    // A package that would replace a shipped file, or that a check refuses, is not loaded; the store goes on.
    Shelf shelf;
    const Packed replacing = Pack("Replacing", {{"configuration.json", "{}"}});
    const Packed refused = Pack("Refused", {{"test_store/refused.json", "{}"}});
    const Packed damaged = Pack("Damaged", {{"test_store/damaged.json", "{not json"}});
    shelf.Put({replacing, refused, damaged});
    ContentStore store = shelf.Open();
    // A check gives a reason to refuse a package, or nothing to let it pass. Each package here has
    // one file, so looking at the first is enough.
    store.AddCheck([](const std::vector<ContentFile>& files) -> std::optional<std::string> {
        return files[0].path == "test_store/refused.json" ? std::optional<std::string>("no") : std::nullopt;
    });
    for (const char* key : {"Replacing", "Refused", "Damaged"}) {
        // The download succeeds for all three, since size and checksum are right. What is inside
        // is judged when the package is loaded.
        EXPECT_EQ(shelf.Wait(store, store.Download(key)), DownloadStatus::Succeeded) << key;
        EXPECT_FALSE(shelf.Wait(store, store.LoadScene(key))) << key;
    }
    EXPECT_NE(Assets::ReadText("configuration.json"), "{}");
    EXPECT_FALSE(Assets::Exists("test_store/refused.json"));
}
