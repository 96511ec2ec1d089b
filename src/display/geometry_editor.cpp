#include "display/geometry_editor.h"
#include "base/text_file.h"

#include "base/reporter.h"

#include <QFile>
#include <QRegularExpression>
#include <filesystem>

namespace {

const QString kTestFile = QStringLiteral("testdata.txt");
const QString kNotNumeric = QStringLiteral("Entries must be numeric and no blanks");
constexpr const char* kKeys[] = {"sp_left", "sp_top", "sp_bottom", "sp_bar",
                                 "sp_bearOffx", "sp_bearOffy", "sp_chipOffset", "sp_cubex"};

} // namespace

GeometryFields geometryFields(const Geometry& g)
{
    const int16_t values[] = {g.sp_left, g.sp_top, g.sp_bottom, g.sp_bar,
                              g.sp_bearOffx, g.sp_bearOffy, g.sp_chipOffset, g.sp_cubex};
    GeometryFields fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = QString::number(values[i]);
    return fields;
}

bool isEditorNumber(const QString& field)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return number.match(field).hasMatch();
}

bool writeGeometryTestFile(const GeometryFiles& files, const GeometryFields& fields, Reporter& reporter)
{
    for (const QString& field : fields) {
        if (!isEditorNumber(field)) {
            reporter.message(kNotNumeric);
            return false;
        }
    }
    QByteArray text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += QByteArray(kKeys[i]) + ' ' + fields[i].toLatin1() + "\r\n";
    if (const QString failure = replaceFile(files.userPath(kTestFile), text); !failure.isEmpty()) {
        reporter.message(failure);
        return false;
    }
    return true;
}

bool keepGeometryTestFile(const GeometryFiles& files, Reporter& reporter)
{
    const QString test = files.userPath(kTestFile);
    if (!QFile::exists(test))
        return false;
    const QString kept = files.userPath(QStringLiteral("data.txt"));
    // One rename that replaces the old geometry: it stays until the new one is there.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(test).toStdString(), QFile::encodeName(kept).toStdString(), error);
    if (error) {
        reporter.message(cannotSave(kept, QString::fromStdString(error.message())));
        return false;
    }
    return true;
}

void dropGeometryTestFile(const GeometryFiles& files)
{
    QFile::remove(files.userPath(kTestFile));
}
