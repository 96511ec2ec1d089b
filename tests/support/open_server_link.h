#pragma once
// A server link that is always open and connected and takes every line without keeping
// it: for benchmarks and tests that only need the sends to succeed.
#include "base/server_link.h"

struct OpenServerLink : ServerLink {
    bool isOnline() const override { return true; }
    bool isConnected() const override { return true; }
    bool isReady() const override { return false; }
    bool laterLinesWaiting() const override { return false; }
    bool sendLine(const QString&) override { return true; }
    bool sendLineUnchecked(const QString&) override { return true; }
    void toggleReady() override {}
};
