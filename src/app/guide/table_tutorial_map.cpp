/*
 * Shares the loaded records, cursors included, with TutorialMapManager.
 */
#include "app/guide/table_tutorial_map.h"

#include "app/guide/tutorial_map_manager.h"

void TableTutorialMap::OnLoaded() const {
    TutorialMapManager::ListTutorial = datas;
}
