/*
 * Stores attributes in a hash table of singly linked chains whose nodes the list owns. Changes go
 * through exact, hashed lookup, with set replacing and insert keeping what is there, whereas the
 * public lookups walk the whole table and ignore case. New entries go to the front of their chain,
 * and the table grows before they are added, so walk order depends on the hash, the bucket count
 * and the order of insertion.
 */
#include "qvk/core/AttributeList.h"

#include "qvk/core/Strings.h"

#include <algorithm>

namespace qvk
{
namespace core
{
namespace
{
// Prime, like the sizes nextPrime returns, and not zero, because bucketOf divides by the bucket
// count.
const size_t initialBuckets = 11;
} // namespace

AttributeList::AttributeList() : buckets(initialBuckets, nullptr) {}

AttributeList::AttributeList(const AttributeList& other)
{
    copyFrom(other);
}

// Starts with an empty table of its own, so that after the swap the source is empty but still
// usable.
AttributeList::AttributeList(AttributeList&& other) noexcept : buckets(initialBuckets, nullptr)
{
    std::swap(buckets, other.buckets);
    std::swap(count, other.count);
}

AttributeList& AttributeList::operator=(const AttributeList& other)
{
    if (this != &other)
    {
        // The copy is finished before anything is swapped, so an exception while copying leaves
        // this list unchanged. The old nodes are freed with the local copy.
        AttributeList copy(other);
        std::swap(buckets, copy.buckets);
        std::swap(count, copy.count);
    }
    return *this;
}

AttributeList& AttributeList::operator=(AttributeList&& other) noexcept
{
    if (this != &other)
    {
        // The source receives this list's former entries and frees them when it is cleared or
        // destroyed.
        std::swap(buckets, other.buckets);
        std::swap(count, other.count);
    }
    return *this;
}

AttributeList::~AttributeList()
{
    clear();
}

void AttributeList::copyFrom(const AttributeList& other)
{
    buckets.assign(other.buckets.size(), nullptr);
    count = 0;
    for (size_t b = 0; b < other.buckets.size(); ++b)
    {
        // Points at the link to fill next, so nodes are appended and each chain keeps its order.
        // With the same bucket count, the copy walks in the same order as the original.
        Node** tail = &buckets[b];
        for (const Node* node = other.buckets[b]; node != nullptr; node = node->next)
        {
            *tail = new Node(node->entry);
            tail = &(*tail)->next;
            ++count;
        }
    }
}

AttributeList::iterator AttributeList::begin()
{
    iterator position(&buckets, 0, nullptr);
    position.skipEmpty();
    return position;
}

AttributeList::iterator AttributeList::end()
{
    // The null node is what marks the end; iterator comparison looks at nodes and not at buckets.
    return iterator(&buckets, buckets.size(), nullptr);
}

AttributeList::const_iterator AttributeList::begin() const
{
    const_iterator position(&buckets, 0, nullptr);
    position.skipEmpty();
    return position;
}

AttributeList::const_iterator AttributeList::end() const
{
    return const_iterator(&buckets, buckets.size(), nullptr);
}

void AttributeList::clear()
{
    for (Node*& head : buckets)
    {
        while (head != nullptr)
        {
            Node* next = head->next;
            delete head;
            head = next;
        }
    }
    count = 0;
}

void AttributeList::erase(const_iterator position)
{
    // Follows the links themselves, so removing the head of a chain needs no special case.
    Node** link = &buckets[position.bucket];
    while (*link != nullptr && *link != position.node)
    {
        link = &(*link)->next;
    }
    if (*link != nullptr)
    {
        Node* node = *link;
        *link = node->next;
        delete node;
        --count;
    }
}

AttributeList::iterator AttributeList::find(const std::string& key)
{
    // The hash depends on case, so a key in other case may sit in any bucket and the whole table
    // has to be walked.
    for (iterator position = begin(); position != end(); ++position)
    {
        if (strings::equals(position->first, key, true))
        {
            return position;
        }
    }
    return end();
}

AttributeList::const_iterator AttributeList::find(const std::string& key) const
{
    for (const_iterator position = begin(); position != end(); ++position)
    {
        if (strings::equals(position->first, key, true))
        {
            return position;
        }
    }
    return end();
}

bool AttributeList::contains(const Attribute& attribute) const
{
    return contains(attribute.getName());
}

bool AttributeList::contains(const std::string& key) const
{
    return find(key) != end();
}

uint32_t AttributeList::getSize(const Attribute& attribute) const
{
    const const_iterator position = find(attribute.getName());
    return position == end() ? 0 : position->second.getSize();
}

void AttributeList::remove(const Attribute& attribute)
{
    // Takes out one entry at most: if "Name" and "NAME" are both present, the first in walk order
    // goes and the other stays.
    const const_iterator position = find(attribute.getName());
    if (position != end())
    {
        erase(position);
    }
}

void AttributeList::set(const Attribute& attribute)
{
    const std::string key = attribute.getName();
    // Matches case exactly, so setting "NAME" beside an existing "Name" adds a second entry.
    Node* node = findExact(key);
    if (node == nullptr)
    {
        // Grows first, since addFront picks the bucket from the current table size.
        reserveFor(count + 1);
        node = new Node(value_type(key, Attribute()));
        addFront(node);
        ++count;
    }
    node->entry.second = attribute;
}

void AttributeList::insert(const AttributeList& other)
{
    if (&other == this)
    {
        return;
    }
    // Reserves for the sum as if no key were shared, so the table can grow, and the walk order
    // change, even when few entries are added.
    reserveFor(count + other.count);
    for (const value_type& entry : other)
    {
        if (findExact(entry.first) == nullptr)
        {
            addFront(new Node(entry));
            ++count;
        }
    }
}

uint32_t AttributeList::hash(const std::string& key)
{
    uint32_t value = 2166136261u;
    for (char c : key)
    {
        // Going through signed char gives the same hash whether plain char is signed or not: byte
        // E9 is mixed in as 0xFFFFFFE9. Another conversion would move such keys to other buckets
        // and alter the walk order.
        value ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
        value *= 16777619u;
    }
    return value;
}

size_t AttributeList::nextPrime(size_t atLeast)
{
    // Tries candidates upwards by division up to their square root; requests below 2 give 2.
    size_t candidate = std::max<size_t>(atLeast, 2);
    while (true)
    {
        bool prime = true;
        for (size_t divisor = 2; divisor * divisor <= candidate; ++divisor)
        {
            if (candidate % divisor == 0)
            {
                prime = false;
                break;
            }
        }
        if (prime)
        {
            return candidate;
        }
        ++candidate;
    }
}

AttributeList::Node* AttributeList::findExact(const std::string& key) const
{
    for (Node* node = buckets[bucketOf(key)]; node != nullptr; node = node->next)
    {
        if (node->entry.first == key)
        {
            return node;
        }
    }
    return nullptr;
}

void AttributeList::reserveFor(size_t entries)
{
    if (entries > buckets.size())
    {
        // At least doubles the table: the twelfth entry in 11 buckets asks for max(12, 22) = 22
        // and gets 23.
        rehash(nextPrime(std::max(entries, 2 * buckets.size())));
    }
}

void AttributeList::rehash(size_t bucketCount)
{
    std::vector<Node*> old(bucketCount, nullptr);
    // The new table must be in place before addFront computes buckets. Nodes are relinked, not
    // copied, so count and entry addresses stay the same, but entries of one old chain that meet
    // again in a new bucket end up in reverse order.
    std::swap(old, buckets);
    for (Node*& head : old)
    {
        while (head != nullptr)
        {
            Node* node = head;
            // Read before addFront overwrites the node's next link.
            head = node->next;
            addFront(node);
        }
    }
}

void AttributeList::addFront(Node* node)
{
    // A reference, so that assigning head updates the table itself. Counting the entry is left to
    // the caller, because rehash also comes through here.
    Node*& head = buckets[bucketOf(node->entry.first)];
    node->next = head;
    head = node;
}
} // namespace core
} // namespace qvk
