/*
 * Pins down the hash table behind AttributeList: walk order, bucket counts, growth, and how keys
 * are matched. Lists are filled through a small attribute builder and read back as a sequence of
 * keys, so most expectations are exact orders and not just sets. These orders depend on the hash,
 * the growth steps and the placing of new entries within a bucket, so a change to one of them
 * shows up here. The remaining tests cover case handling, merging, empty lists and access through
 * iterators.
 */
#include "qvk/core/AttributeList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace qvk::core;
using Keys = std::vector<std::string>;

// The value is stored as a string with a closing zero byte, so even the default empty text gives a
// size of 1, not 0.
Attribute named(const std::string& key, const std::string& text = "")
{
    Attribute attribute(key, key + " name", types::string());
    attribute.setValue(text);
    return attribute;
}

// Collects keys in walk order and checks on the way that each key equals the name of its
// attribute. The check does not stop the walk, so the caller's order comparison still runs after a
// mismatch.
Keys keysOf(const AttributeList& list)
{
    Keys keys;
    for (const auto& entry : list)
    {
        EXPECT_EQ(entry.first, entry.second.getName());
        keys.push_back(entry.first);
    }
    return keys;
}

// The order matters: the tests address these by position, and the first eleven fill the table to
// its first limit while the twelfth makes it grow.
const Keys dozen = {"SerialNumber",  "ModelNumber", "FirmwareRevision", "Index",
                    "DevicePath",    "Temperature", "Capacity",         "NamespaceId",
                    "ProductFamily", "EnableLog",   "EnableLSIAdapter", "LogFile"};

TEST(AttributeList, ConfigurationKeysWalkInBucketOrder)
{
    // Across these orders each pair of keys is added both ways round. Since newer entries come
    // first within a bucket, one fixed result means that no two of these keys share a bucket.
    const Keys orders[] = {{"EnableLog", "EnableLSIAdapter", "LogFile"},
                           {"LogFile", "EnableLog", "EnableLSIAdapter"},
                           {"EnableLSIAdapter", "LogFile", "EnableLog"}};
    for (const auto& order : orders)
    {
        AttributeList list;
        for (const auto& key : order)
        {
            list.set(named(key));
        }
        EXPECT_EQ(keysOf(list), (Keys{"EnableLSIAdapter", "EnableLog", "LogFile"}));
        EXPECT_EQ(list.size(), 3u);
        EXPECT_EQ(list.bucket_count(), 11u);
    }
}

TEST(AttributeList, ADozenKeysAcrossTheFirstGrowthStep)
{
    AttributeList list;
    for (size_t i = 0; i < 11; ++i)
    {
        list.set(named(dozen[i]));
    }
    EXPECT_EQ(list.bucket_count(), 11u);
    // Bucket 2 holds Index, Temperature and ProductFamily: newest first.
    EXPECT_EQ(keysOf(list),
              (Keys{"EnableLSIAdapter", "NamespaceId", "ProductFamily", "Temperature", "Index", "DevicePath",
                    "SerialNumber", "EnableLog", "ModelNumber", "Capacity", "FirmwareRevision"}));

    // The table grows when entries would outnumber buckets: eleven still fit in 11, the twelfth
    // moves it to 23. Entries are then spread anew, so the whole walk order changes.
    list.set(named(dozen[11]));
    EXPECT_EQ(list.bucket_count(), 23u);
    const Keys grown = {"Capacity",         "SerialNumber",    "Index",      "Temperature", "NamespaceId",
                        "ModelNumber",      "ProductFamily",   "DevicePath", "LogFile",     "EnableLog",
                        "EnableLSIAdapter", "FirmwareRevision"};
    EXPECT_EQ(keysOf(list), grown);

    // Copies keep bucket count and order.
    const AttributeList copy(list);
    EXPECT_EQ(copy.bucket_count(), 23u);
    EXPECT_EQ(keysOf(copy), grown);
    // Starts with an unrelated entry to show that assignment replaces the old contents instead of
    // merging.
    AttributeList assigned;
    assigned.set(named("Other"));
    assigned = list;
    EXPECT_EQ(keysOf(assigned), grown);
}

// Checks the bucket count after every single addition, so growth that comes too early or too late
// is caught.
TEST(AttributeList, GrowthStepsAndAdvanceGrowthOfInsert)
{
    AttributeList list;
    const size_t expected[] = {11, 23, 47, 97};
    const size_t limits[] = {11, 23, 47, 97};
    size_t step = 0;
    for (size_t i = 1; i <= 97; ++i)
    {
        list.set(named("Key" + std::to_string(i)));
        // Moves to the next step once the count passes the current limit: i = 12 gives 23 buckets,
        // 24 gives 47 and 48 gives 97. The loop ends at 97, so step stays within the arrays.
        while (i > limits[step])
        {
            ++step;
        }
        ASSERT_EQ(list.bucket_count(), expected[step]) << i;
    }

    AttributeList first;
    for (size_t i = 0; i < 8; ++i)
    {
        first.set(named(dozen[i]));
    }
    AttributeList second;
    // Positions 5 to 7 are in both lists, so 8 + 7 entries merge into 12. Capacity is shared and
    // keeps its empty text from first, while LogFile exists only in second and brings its text
    // along.
    for (size_t i = 5; i < 12; ++i)
    {
        second.set(named(dozen[i], "second"));
    }
    // 8 + 7 would exceed 11 buckets, so the table grows once before the first entry.
    first.insert(second);
    EXPECT_EQ(first.size(), 12u);
    EXPECT_EQ(first.bucket_count(), 23u);
    EXPECT_EQ(keysOf(first), (Keys{"Capacity", "SerialNumber", "Index", "Temperature", "NamespaceId",
                                   "ModelNumber", "ProductFamily", "DevicePath", "LogFile", "EnableLog",
                                   "EnableLSIAdapter", "FirmwareRevision"}));
    EXPECT_EQ(first.find("Capacity")->second.getStringValue(), "");
    EXPECT_EQ(first.find("LogFile")->second.getStringValue(), "second");
    EXPECT_EQ(second.size(), 7u);
}

// Bytes from 0x80 up count as negative in the hash, so 0xB0 is -80 and not 176, and an unsigned
// reading could change the order. The literal is split after \xb0 because the C that follows is a
// hex digit and would become part of the escape.
TEST(AttributeList, HashTakesBytesAsSigned)
{
    AttributeList list;
    for (const char* key : {"Temp\xb0"
                            "C",
                            "\xe9t\xe9", "Z\xff", "LogFile"})
    {
        list.set(named(key));
    }
    EXPECT_EQ(keysOf(list), (Keys{"Temp\xb0"
                                  "C",
                                  "Z\xff", "LogFile", "\xe9t\xe9"}));
}

TEST(AttributeList, LookupsIgnoreCaseSetUsesTheExactKey)
{
    AttributeList list;
    list.set(named("EnableLog", "1"));
    list.set(named("LogFile", "/tmp/a.log"));
    for (const char* key : {"logfile", "LOGFILE", "LogFile"})
    {
        ASSERT_NE(list.find(key), list.end()) << key;
        EXPECT_EQ(list.find(key)->first, "LogFile");
        EXPECT_TRUE(list.contains(key));
        EXPECT_TRUE(list.contains(named(key)));
        // "/tmp/a.log" has 10 characters and the closing zero makes 11.
        EXPECT_EQ(list.getSize(named(key)), 11u);
    }
    EXPECT_FALSE(list.contains("Log"));
    EXPECT_EQ(list.getSize(named("Absent")), 0u);

    // Same exact key: replaced in place.
    Attribute replacement("LogFile", "Log file", types::uint8());
    replacement.setDescription("path");
    replacement.setValue(uint8_t(3));
    list.set(replacement);
    EXPECT_EQ(list.size(), 2u);
    const Attribute& stored = list.find("LogFile")->second;
    EXPECT_EQ(stored.getDisplayName(), "Log file");
    EXPECT_EQ(stored.getDescription(), "path");
    EXPECT_EQ(stored.getType(), "uint8");
    // Compares addresses, not contents: the stored attribute shares its bytes with the one passed
    // in.
    EXPECT_EQ(stored.getValue().getData(), replacement.getValue().getData());

    // Different case: a second entry.
    list.set(named("logfile", "other"));
    EXPECT_EQ(list.size(), 3u);
    std::string first;
    // Finds which spelling the walk meets first, because a lookup that ignores case returns that
    // one. Removal under a third spelling must take the same entry and leave the other.
    for (const auto& key : keysOf(list))
    {
        if (first.empty() && (key == "LogFile" || key == "logfile"))
        {
            first = key;
        }
    }
    EXPECT_EQ(list.find("LOGFILE")->first, first);
    list.remove(named("LOGFILE"));
    EXPECT_EQ(list.size(), 2u);
    ASSERT_NE(list.find("logFile"), list.end());
    EXPECT_NE(list.find("logFile")->first, first);

    list.remove(named("Absent"));
    EXPECT_EQ(list.size(), 2u);
}

TEST(AttributeList, EmptyValuesAndEmptyLists)
{
    AttributeList list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.find("x"), list.end());
    EXPECT_EQ(list.getSize(named("x")), 0u);
    list.remove(named("x"));

    // An attribute without a value is present yet has size 0, the same answer as for an absent
    // key, so only contains can tell the two apart.
    list.set(Attribute("Empty", "", types::uint32()));
    EXPECT_TRUE(list.contains("empty"));
    EXPECT_EQ(list.getSize(named("EMPTY")), 0u);

    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(keysOf(list), Keys());
}

// Merging compares exact keys: "A" and "b" are added and "B" keeps its old value, giving three
// entries. The value of "B" is checked in a loop because find ignores case and could return "b"
// instead.
TEST(AttributeList, InsertKeepsEntriesAlreadyPresent)
{
    AttributeList target;
    target.set(named("B", "old"));
    AttributeList source;
    source.set(named("A", "a"));
    source.set(named("B", "new"));
    source.set(named("b", "lower"));
    target.insert(source);
    EXPECT_EQ(target.size(), 3u);
    EXPECT_EQ(target.find("A")->second.getStringValue(), "a");
    for (const auto& entry : target)
    {
        if (entry.first == "B")
        {
            EXPECT_EQ(entry.second.getStringValue(), "old");
        }
    }
    EXPECT_EQ(source.size(), 3u);

    // Inserting a list into itself must neither add entries nor disturb the walk over the source.
    target.insert(target);
    EXPECT_EQ(target.size(), 3u);

    // The configuration reload: empty, then take the file's list.
    target.clear();
    target.insert(source);
    EXPECT_EQ(keysOf(target), keysOf(source));
}

TEST(AttributeList, EntriesCanBeChangedThroughIterators)
{
    AttributeList list;
    list.set(named("Key", "a"));
    for (auto& entry : list)
    {
        entry.second.setValue(std::string("changed"));
    }
    EXPECT_EQ(list.find("key")->second.getStringValue(), "changed");
    // Relies on an iterator converting to a const_iterator and on comparison working with either
    // kind on the left. One step from the only entry reaches the end.
    AttributeList::const_iterator position = list.find("KEY");
    EXPECT_EQ(position->second.getStringValue(), "changed");
    EXPECT_TRUE(list.begin() == position);
    EXPECT_TRUE(position == list.begin());
    EXPECT_TRUE(++position == list.end());
}
} // namespace
