// Keeps the screens library non-empty while it has no screen yet.
