#pragma once

// Included by runtime/Dynamic.h once Dynamic is complete; include that.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace runtime {

/// The system's list: the operations of a std::vector of Dynamic, with the
/// elements as one contiguous run (iterators are pointers), and removal
/// from near the front as cheap as removal from near the back. Listener
/// lists rely on that: a listener that removes itself while the list is
/// walked is usually at the front, and a walk of n such listeners must stay
/// linear.
///
/// The run starts `head_` slots into the storage; removing an element moves
/// the shorter side of the run over it.
class List {
public:
    using value_type = Dynamic;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = Dynamic&;
    using const_reference = const Dynamic&;
    using pointer = Dynamic*;
    using const_pointer = const Dynamic*;
    using iterator = Dynamic*;
    using const_iterator = const Dynamic*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    List() = default;
    explicit List(size_type n) : v_(n) {}
    List(size_type n, const Dynamic& value) : v_(n, value) {}
    List(std::initializer_list<Dynamic> values) : v_(values) {}
    template <class It, class = typename std::iterator_traits<It>::iterator_category>
    List(It first, It last) : v_(first, last) {}
    List(const List& other) : v_(other.begin(), other.end()) {}
    List(List&& other) noexcept : v_(std::move(other.v_)), head_(other.head_) { other.head_ = 0; }
    List& operator=(const List& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    List& operator=(List&& other) noexcept {
        v_ = std::move(other.v_);
        head_ = other.head_;
        other.head_ = 0;
        return *this;
    }
    List& operator=(std::initializer_list<Dynamic> values) {
        v_.assign(values);
        head_ = 0;
        return *this;
    }

    template <class It>
    void assign(It first, It last) {
        std::vector<Dynamic> fresh(first, last);
        v_.swap(fresh);
        head_ = 0;
    }
    void assign(size_type n, const Dynamic& value) {
        v_.assign(n, value);
        head_ = 0;
    }

    size_type size() const noexcept { return v_.size() - head_; }
    bool empty() const noexcept { return v_.size() == head_; }
    size_type capacity() const noexcept { return v_.capacity() - head_; }
    size_type max_size() const noexcept { return v_.max_size(); }
    void reserve(size_type n) { v_.reserve(head_ + n); }
    void shrink_to_fit() {
        compact();
        v_.shrink_to_fit();
    }
    void resize(size_type n) { v_.resize(head_ + n); }
    void resize(size_type n, const Dynamic& value) { v_.resize(head_ + n, value); }
    void clear() noexcept {
        v_.clear();
        head_ = 0;
    }

    Dynamic* data() noexcept { return v_.data() + head_; }
    const Dynamic* data() const noexcept { return v_.data() + head_; }
    Dynamic& operator[](size_type i) noexcept { return v_[head_ + i]; }
    const Dynamic& operator[](size_type i) const noexcept { return v_[head_ + i]; }
    Dynamic& at(size_type i) {
        if (i >= size()) throw std::out_of_range("List::at");
        return (*this)[i];
    }
    const Dynamic& at(size_type i) const {
        if (i >= size()) throw std::out_of_range("List::at");
        return (*this)[i];
    }
    Dynamic& front() noexcept { return v_[head_]; }
    const Dynamic& front() const noexcept { return v_[head_]; }
    Dynamic& back() noexcept { return v_.back(); }
    const Dynamic& back() const noexcept { return v_.back(); }

    iterator begin() noexcept { return data(); }
    const_iterator begin() const noexcept { return data(); }
    const_iterator cbegin() const noexcept { return data(); }
    iterator end() noexcept { return v_.data() + v_.size(); }
    const_iterator end() const noexcept { return v_.data() + v_.size(); }
    const_iterator cend() const noexcept { return end(); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    void push_back(const Dynamic& value) { v_.push_back(value); }
    void push_back(Dynamic&& value) { v_.push_back(std::move(value)); }
    template <class... A>
    Dynamic& emplace_back(A&&... args) {
        return v_.emplace_back(std::forward<A>(args)...);
    }
    void pop_back() {
        v_.pop_back();
        if (v_.size() == head_) clear();
    }

    iterator insert(const_iterator pos, const Dynamic& value) { return emplace(pos, value); }
    iterator insert(const_iterator pos, Dynamic&& value) { return emplace(pos, std::move(value)); }
    iterator insert(const_iterator pos, size_type n, const Dynamic& value) {
        auto at = v_.insert(v_.begin() + offset(pos), n, value);
        return &*at;
    }
    template <class It, class = typename std::iterator_traits<It>::iterator_category>
    iterator insert(const_iterator pos, It first, It last) {
        // The range may be this list's own: copy it first.
        std::vector<Dynamic> items(first, last);
        size_type at = offset(pos);
        v_.insert(v_.begin() + at, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        return v_.data() + at;
    }
    iterator insert(const_iterator pos, std::initializer_list<Dynamic> values) {
        return insert(pos, values.begin(), values.end());
    }
    template <class... A>
    iterator emplace(const_iterator pos, A&&... args) {
        size_type i = static_cast<size_type>(pos - begin());
        if (i == 0 && head_ > 0) {
            --head_;
            v_[head_] = Dynamic(std::forward<A>(args)...);
            return begin();
        }
        auto at = v_.emplace(v_.begin() + head_ + i, std::forward<A>(args)...);
        return &*at;
    }

    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        size_type i = static_cast<size_type>(first - begin());
        size_type n = static_cast<size_type>(last - first);
        if (n == 0) return begin() + i;
        size_type after = size() - i - n;
        if (i < after) {
            // Move the front part up over the removed run.
            Dynamic* base = data();
            std::move_backward(base, base + i, base + i + n);
            for (size_type k = 0; k < n; ++k) base[k] = Dynamic();
            head_ += n;
            // The slots before the run are given back once they are three
            // quarters of the storage: a list emptied from the front moves
            // each element at most about a third of a time on average.
            if (head_ == v_.size()) clear();
            else if (head_ > 32 && head_ / 3 >= size()) compact();
            return begin() + i;
        }
        v_.erase(v_.begin() + head_ + i, v_.begin() + head_ + i + n);
        if (v_.size() == head_) clear();
        return begin() + i;
    }

    void swap(List& other) noexcept {
        v_.swap(other.v_);
        std::swap(head_, other.head_);
    }
    friend void swap(List& a, List& b) noexcept { a.swap(b); }

    /// Element by element with the system's value equality.
    friend bool operator==(const List& a, const List& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

    template <class Pred>
    friend size_type erase_if(List& list, Pred pred) {
        auto keep = std::remove_if(list.begin(), list.end(), pred);
        size_type removed = static_cast<size_type>(list.end() - keep);
        list.erase(keep, list.end());
        return removed;
    }

private:
    size_type offset(const_iterator pos) const noexcept { return head_ + static_cast<size_type>(pos - begin()); }
    // Drops the unused slots at the front.
    void compact() {
        if (head_ == 0) return;
        v_.erase(v_.begin(), v_.begin() + static_cast<difference_type>(head_));
        head_ = 0;
    }

    std::vector<Dynamic> v_;
    size_type head_ = 0;
};

}  // namespace runtime
