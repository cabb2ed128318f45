// make_sheets <description> <output.bmp>: draws a picture sheet of the suite
// from its text description (sheet_description.h, sheet_painter.h) and writes
// it as a 24-bit BMP. A description that is unsound, or a picture that cannot
// be drawn, fails the build with the lines to mend.
#include "sheet_description.h"
#include "sheet_painter.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

int fail(const QString& file, const QStringList& errors) {
  for (const QString& error : errors)
    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
  return 1;
}

} // namespace

int main(int argc, char** argv) {
  // Drawing needs fonts, not a screen: the build machine may have none.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sheets <description> <output.bmp>\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString target = QString::fromLocal8Bit(argv[2]);
  const sheets::Parsed parsed = sheets::readDescription(source);
  if (!parsed.errors.isEmpty())
    return fail(source, parsed.errors);
  const QStringList problems = sheets::layoutProblems(parsed.description);
  if (!problems.isEmpty())
    return fail(source, problems);
  QStringList errors;
  const QImage sheet = sheets::paintSheet(parsed.description, &errors);
  if (!errors.isEmpty())
    return fail(source, errors);
  if (!sheets::writeSheet(sheet, target))
    return fail(target, {QStringLiteral("cannot be written")});
  return 0;
}
