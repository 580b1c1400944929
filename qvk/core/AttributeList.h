#pragma once

#include "qvk/core/Attribute.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace qvk
{
namespace core
{
// Attributes keyed by their exact name, in a chained hash table whose walk
// order is fixed: buckets in index order, newest entry first in a bucket.
// The lookups find, contains, getSize and remove ignore the case of the key.
class AttributeList
{
public:
    using key_type = std::string;
    using mapped_type = Attribute;
    using value_type = std::pair<const std::string, Attribute>;
    using size_type = std::size_t;

private:
    struct Node
    {
        explicit Node(const value_type& entry) : entry(entry) {}
        value_type entry;
        Node* next = nullptr;
    };

    template <bool Constant> class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = AttributeList::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = typename std::conditional<Constant, const value_type*, value_type*>::type;
        using reference = typename std::conditional<Constant, const value_type&, value_type&>::type;
        using Buckets =
            typename std::conditional<Constant, const std::vector<Node*>, std::vector<Node*>>::type;

        Iterator() = default;
        // A read-only position from a writable one.
        template <bool OtherConstant, typename = typename std::enable_if<Constant && !OtherConstant>::type>
        Iterator(const Iterator<OtherConstant>& other)
            : buckets(other.buckets), bucket(other.bucket), node(other.node)
        {
        }

        reference operator*() const { return node->entry; }
        pointer operator->() const { return &node->entry; }
        Iterator& operator++()
        {
            node = node->next;
            if (node == nullptr)
            {
                ++bucket;
                skipEmpty();
            }
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        template <bool OtherConstant> bool operator==(const Iterator<OtherConstant>& other) const
        {
            return node == other.node;
        }
        template <bool OtherConstant> bool operator!=(const Iterator<OtherConstant>& other) const
        {
            return node != other.node;
        }

    private:
        friend class AttributeList;
        template <bool> friend class Iterator;

        Iterator(Buckets* buckets, size_t bucket, Node* node) : buckets(buckets), bucket(bucket), node(node)
        {
        }
        void skipEmpty()
        {
            while (bucket < buckets->size() && (node = (*buckets)[bucket]) == nullptr)
            {
                ++bucket;
            }
        }

        Buckets* buckets = nullptr;
        size_t bucket = 0;
        Node* node = nullptr;
    };

public:
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    AttributeList();
    AttributeList(const AttributeList& other);
    AttributeList(AttributeList&& other) noexcept;
    AttributeList& operator=(const AttributeList& other);
    AttributeList& operator=(AttributeList&& other) noexcept;
    ~AttributeList();

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return count; }
    bool empty() const { return count == 0; }
    size_type bucket_count() const { return buckets.size(); }
    // Removes every entry; the bucket table keeps its size.
    void clear();

    // The first entry, in walk order, whose key matches without regard to case.
    iterator find(const std::string& key);
    const_iterator find(const std::string& key) const;
    bool contains(const Attribute& attribute) const;
    bool contains(const std::string& key) const;
    // The value size of the entry found for the attribute's name; 0 when absent.
    uint32_t getSize(const Attribute& attribute) const;
    void remove(const Attribute& attribute);
    // Replaces the entry whose key is exactly the attribute's name, or adds one.
    void set(const Attribute& attribute);
    // Adds every entry of the other list whose exact key is not yet present.
    void insert(const AttributeList& other);

private:
    static uint32_t hash(const std::string& key);
    static size_t nextPrime(size_t atLeast);

    size_t bucketOf(const std::string& key) const { return hash(key) % buckets.size(); }
    Node* findExact(const std::string& key) const;
    // Grows the table when holding the given number of entries would exceed it.
    void reserveFor(size_t entries);
    void rehash(size_t bucketCount);
    void addFront(Node* node);
    void erase(const_iterator position);
    void copyFrom(const AttributeList& other);

    std::vector<Node*> buckets;
    size_t count = 0;
};
} // namespace core
} // namespace qvk
