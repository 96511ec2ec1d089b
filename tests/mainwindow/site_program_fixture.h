#pragma once
// The real program with the maker's site at hand (a fake one): Help's update check and
// the exit dialog exist.
#include "program_fixture.h"
#include "support/fake_web_access.h"
#include "support/recording_program_starter.h"

struct SiteProgram : ProgramFixture {
    void adjustParts(ProgramParts& parts) override
    {
        parts.web = &web;
        parts.starter = &starter;
        parts.binaryFolder = "/opt/brenvoke/bin";
        parts.updatesFolder = "https://site.test/updates/";
        parts.clock = [] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); };
    }
    void SetUp() override
    {
        // Fetched yesterday: no exit goes to the web unless a test says so.
        store.save("brenvoke", "Preferences", "timestamp", "2026-12-15T10:00:00");
        ProgramFixture::SetUp();
    }

    FakeWebAccess web;
    RecordingProgramStarter starter;
};
