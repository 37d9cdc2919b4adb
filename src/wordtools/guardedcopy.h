#pragma once
// Copying out of a memory-mapped file that another program may cut short
// meanwhile: where the system ends a program that touches a mapped page
// past the file's new end, the copy fails instead.

#include <QList>
#include <functional>
#include <QtGlobal>

namespace worvel {

// A piece of a mapped file.
struct CopyRange {
    qsizetype from, size;
};

// Runs work, which reads a mapped file; false when the file shrank under
// the mapping meanwhile. work is then left where it was: it must hold
// nothing that needs destroying (its results live with the caller).
bool guardedRun(const std::function<void()>& work);

}  // namespace worvel
