#pragma once

#include <functional>

// Every write the store makes to its files, one at a time: while this lives, SQLite's default VFS is
// one over the platform's own that counts each write point (a file opened for creation, a write, a
// truncation, a sync, a deletion) and calls `before` with its number (from 1) just ahead of it. Only
// connections opened meanwhile go through it. One at a time.
//
// The point's number is where a test stops a run dead (raise(SIGKILL) in a forked child): the files
// are then exactly as a kill -9 at that moment leaves them.
class WritePoints
{
public:
    explicit WritePoints(std::function<void(int point)> before);
    ~WritePoints();
    WritePoints(const WritePoints&) = delete;
    WritePoints& operator=(const WritePoints&) = delete;

    int count() const;
};
