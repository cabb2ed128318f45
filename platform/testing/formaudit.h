#pragma once
// The form audit: what a user would miss on a shown form.
//
//  - each visible label, frame, button, check box or option button whose
//    caption does not fit its control at the font shown, cut into lines as
//    the control cuts it (a line wider than its box, or more lines than its
//    height holds), or cut by the edge of its container or of the form;
//  - each visible, enabled control that takes clicks (buttons, boxes,
//    lists, and labels, pictures or frames with a mouse handler) whose
//    centre is covered by another shown control (not one it contains), or
//    lies outside the form.
//
// The strict audit adds what a real X server showed the first one to miss:
//  - each caption whose letters a control painted over it hides in part
//    (a picture, a list, a label with its background; a frame's own
//    controls over its caption);
//  - each picture, list, box, button or frame that runs past the edge of
//    its container or of the form;
//  - each list whose lines do not show whole without a scroll bar;
//  - each caption shown under 8 points.
//
// A design that means an overlap or a cut names the control as an
// exception, with its reason; an exception that matches no finding is a
// finding itself, so that none outlives its cause. Each finding is one
// readable line; a form that passes gives none:
//
//   form.Show();
//   EXPECT_EQ(testing_support::auditForm(form, {{"cmdAide", "drawn over the frame on purpose"}}),
//             testing_support::AuditFindings{});
#include "platform/form.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace testing_support {

struct AuditException {
  QString control;     // "Name" for every element, "Name(3)" for one
  QString reason;
};

// The findings, one a line; a type of their own so that a failing test
// prints them readably.
struct AuditFindings {
  QStringList lines;
  bool operator==(const AuditFindings&) const = default;
};

inline void PrintTo(const AuditFindings& findings, std::ostream* os) {
  *os << (findings.lines.isEmpty() ? std::string("no finding")
                                   : "\n  " + findings.lines.join(QStringLiteral("\n  ")).toStdString());
}

enum class AuditLevel { Standard, Strict };

AuditFindings auditForm(const platform::Form& form, const std::vector<AuditException>& exceptions = {},
                        AuditLevel level = AuditLevel::Standard);

// The strict audit, for forms that draw pictures over their texts.
inline AuditFindings auditFormStrictly(const platform::Form& form,
                                       const std::vector<AuditException>& exceptions = {}) {
  return auditForm(form, exceptions, AuditLevel::Strict);
}

} // namespace testing_support
