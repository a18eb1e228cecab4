/*
 * Runs the variable store through repeated names, a clear and the event cells, each test on a
 * store of its own. The first two tests walk variables() as well as using the lookups, because a
 * lookup shows just the first record of a name and would miss damage to those behind it.
 */
#include "script/DLLFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(DLLFunctions, RepeatedNamesActOnTheFirstRecord) {
  DLLFunctions v;
  EXPECT_EQ(v.CreateVariable(QStringLiteral("a"), QStringLiteral("1")), 1);
  EXPECT_EQ(v.CreateVariable(QStringLiteral("a"), QStringLiteral("2")), 2);
  EXPECT_EQ(v.GetVariable(QStringLiteral("a")), QStringLiteral("1"));
  v.SetVariable(QStringLiteral("a"), QStringLiteral("one"));
  EXPECT_EQ(v.variables().front().Valu, QStringLiteral("one"));
  EXPECT_EQ(v.variables().back().Valu, QStringLiteral("2"));
  // Deleting takes the front record, now holding "one", and uncovers the "2" behind it. The second
  // delete empties the name, so the third finds nothing and returns -1.
  EXPECT_EQ(v.DeleteVariable(QStringLiteral("a")), 0);
  EXPECT_EQ(v.GetVariable(QStringLiteral("a")), QStringLiteral("2"));
  EXPECT_EQ(v.DeleteVariable(QStringLiteral("a")), 0);
  EXPECT_EQ(v.DeleteVariable(QStringLiteral("a")), -1);
  EXPECT_FALSE(v.VariableExists(QStringLiteral("a")));
  EXPECT_EQ(v.GetVariable(QStringLiteral("a")), QStringLiteral("-1"));
  // Names are exact: no record answers for another letter case.
  v.CreateVariable(QStringLiteral("Name"), QStringLiteral("x"));
  EXPECT_FALSE(v.VariableExists(QStringLiteral("name")));
}

TEST(DLLFunctions, ClearingLeavesTheRegistersInOrderAndZeroesTheCounters) {
  DLLFunctions v;
  v.CreateVariable(QStringLiteral("x"), QStringLiteral("1"));
  v.controlCounters()[3] = 7;
  v.ClearVariables();
  QStringList names, values;
  for (const auto& r : v.variables()) names << r.Name, values << r.Valu;
  EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("ax,bx,cx,dx,eax,ebx,ecx,edx,wax"));
  // Nine fields: the empty ones after the first 0 are bx, cx and dx, and the trailing comma stands
  // for the empty wax.
  EXPECT_EQ(values.join(QLatin1Char(',')), QStringLiteral("0,,,,0,0,0,0,"));
  EXPECT_EQ(v.controlCounters()[3], 0);
}

TEST(DLLFunctions, EventCellsReadInAnyCaseAndOnlyTheRaiserWritesThem) {
  DLLFunctions v;
  v.ClearVariables();
  v.SetEventValue(QStringLiteral("hi"), QStringLiteral("<B>"));
  v.SetEventValue(QStringLiteral("lparam"), 17);
  v.SetEventValue(QStringLiteral("wparam"), 1.5f);
  v.SetEventValue(QStringLiteral("LO"), false);
  EXPECT_EQ(v.GetVariable(QStringLiteral("Hi")), QStringLiteral("<B>"));
  EXPECT_EQ(v.GetVariable(QStringLiteral("LPARAM")), QStringLiteral("17"));
  EXPECT_EQ(v.GetVariable(QStringLiteral("wParam")), QStringLiteral("1.5"));
  EXPECT_EQ(v.GetVariable(QStringLiteral("lo")), QStringLiteral("False"));
  // DATA was never set here, so it reads as empty text and not as the "-1" of an unknown name.
  EXPECT_EQ(v.GetVariable(QStringLiteral("data")), QString());
  EXPECT_TRUE(v.VariableExists(QStringLiteral("dAtA")));
  // A number set by the raiser stays a number in its cell.
  EXPECT_EQ(v.eventCell(EventCell::LPARAM).typeId(), QMetaType::Int);

  // Scripts set through "set or create": a cell's name changes nothing and creates nothing.
  const int before = v.count();
  v.SetOrCreate(QStringLiteral("HI"), QStringLiteral("changed"));
  EXPECT_EQ(v.GetVariable(QStringLiteral("hi")), QStringLiteral("<B>"));
  // The count matters because a record wrongly created under the name HI would be hidden by the
  // cell, and the lookup above would still pass.
  EXPECT_EQ(v.count(), before);

  // Any other name given to the raisers' writer is an ordinary variable.
  v.SetEventValue(QStringLiteral("Mine"), QStringLiteral("v"));
  EXPECT_EQ(v.GetVariable(QStringLiteral("Mine")), QStringLiteral("v"));
}

}  // namespace
