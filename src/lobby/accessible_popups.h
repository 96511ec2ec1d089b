#pragma once
// Open popup menus in the accessibility tree. Qt lists a program's windows as the
// children of its application object but leaves its popup menus out, so a screen reader
// that looks for the player menu (or any popup) among the program's windows finds
// nothing there, although the menu names the application as its parent. From the first
// call on, the application's children are its windows followed by the popup menus open
// now (menus of the menu bar and submenus stay under their items).
void listOpenMenusInAccessibilityTree();
