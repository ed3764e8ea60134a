// Switched-off bodies of the features in this folder that are not built yet. Every one of them is built now.
