// Cutting classes and packages of the timber members: where a member carries its marks and how
// every reader takes them, and the names of the 16 classes and 16 packages.
//
// Classes 1 to 15 are named, 0 is the rest class "(Rest)", -1 all classes (a selector value).
// A member's class is Owner(h + 2); an element member (a member whose Owner(h + 2) names its
// entry row w in a wall, ceiling or roof element, and Owner(w + 1) names h back) takes the class
// in Z1(w + 3) instead. Its package is -SubCode(h - 5) when row h - 5 is of kind 272.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

// The UiText entries of the class names by option row (row 0 class 1 ... row 14 class 15, row
// 15 the rest class), the order of the lines of "Schnitkl.txt".
inline constexpr std::array<int, 16> ClassNameTexts = {1732, 1731, 989, 990, 991, 992, 993, 994,
                                                       995,  996,  997, 1730, 1729, 1728, 3640, 1705};
// Package p (1 to 15) is named by UiText 5220 + p; the rest package by 5236.
inline constexpr int PackageNameTextBase = 5220;
inline constexpr int RestPackageNameText = 5236;

// The option row of a class (15 for the rest class 0 and 16), or -1 outside 0 to 16.
int ClassOptionRow(int32_t cls);
// The name of a class (0 and 16 the rest class); empty outside 0 to 16.
std::string ClassName(int32_t cls);

// The reading rules of the marks.
bool IsElementMember(int32_t h);
// The element entry row w of an element member (0 for another member).
int32_t ElementEntryRow(int32_t h);
// The class of a member: for an element member the whole part of Z1(w + 3), else Owner(h + 2).
// nullopt-like -99 when the value lies outside 0 to 17.
inline constexpr int32_t NoClass = -99;
int32_t MemberCuttingClass(int32_t h);
// The package of a member: -SubCode(h - 5) when row h - 5 is of kind 272 and the value lies in
// 0 to 17, else 0.
int32_t MemberPackage(int32_t h);
// Whether the member carries a package mark at all (row h - 5 of kind 272).
bool HasPackageRow(int32_t h);

}  // namespace vovida
