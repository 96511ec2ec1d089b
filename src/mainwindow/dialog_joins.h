#pragma once
// The window's side of the dialogs: the menu items of the control table that open the
// dialogs, list files and web pages run them, and the window's labels follow what the
// preferences change.
class DialogWiring;
class MainWindow;
class UpdateDialogs;

void joinDialogs(MainWindow& window, DialogWiring& dialogs, UpdateDialogs& updates);
