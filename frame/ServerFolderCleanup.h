#pragma once
// The shutdown's clean-up of the collaboration server folder: the files named
// after this user (the user's page and user files).

#include <QString>

// Deletes every file of `serverFolder` named exactly `userId` + "." + an
// extension, except the folder's shared files ("chat.users", "current.chat",
// "users.dat", "chat.lock").  Nothing is deleted when the user id is blank or could reach
// beyond its own names (a wildcard, a separator, ".."); errors are ignored.
// The number of files deleted.
int CleanUpServerFolder(const QString& serverFolder, const QString& userId);
