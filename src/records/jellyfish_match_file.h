#pragma once
// Writes the Jellyfish match file of a match log: "jf_mat/<the log's name>.mat" in the
// data folder. Every saved log comes here, and so does a log the user picks.
#include "records/match_file_converter.h"
#include <QString>
#include <functional>

class Reporter;
class ServerPaneUi;

// The progress window while a log is converted.
struct ConversionProgress {
    std::function<void(const QString& task)> show;
    std::function<void(int percent)> update;
    std::function<void()> close;
};

struct JellyfishMatchFileParts {
    QString dataFolder;                              // holds "jf_mat"
    Reporter& reporter;
    ServerPaneUi& terminal;
    std::function<void(const QString&)> showStatus;  // the status line
    ConversionProgress progress;
};

class JellyfishMatchFile : public MatchFileConverter {
public:
    explicit JellyfishMatchFile(JellyfishMatchFileParts parts);

    // Converts the log and writes its match file. A log that cannot be read or
    // converted, or a file that cannot be written, is reported and leaves no file (an
    // older one stays as it was).
    void convert(const QString& logPath) override;
    // The match file a log becomes; empty when the log's name has no base name.
    QString matPathOf(const QString& logPath) const;

private:
    JellyfishMatchFileParts parts_;
};
