// The quick-add and tray bridges of the main window's page, the shortcut texts and the widget feed.
export {
  addFromQuickAdd,
  applyQuickAddShortcut,
  currentQuickAddShortcut,
  initQuickAdd,
  isRecordingShortcut,
  pageLanguage,
  pauseQuickAddShortcut,
  previewQuickAdd,
  quickAddStore,
  resetQuickAdd,
  runQuickAddCommand,
  setQuickAddKeys,
  setQuickAddOn,
  themeSnapshot,
  useQuickAdd,
} from './quickAdd';
export type { QuickAddError, QuickAddState } from './quickAdd';
export { defaultQuickAddShortcut, formatShortcut, parseShortcut, shortcutFromKeyEvent, shortcutProblem, shortcutText } from './shortcut';
export type { Modifier, ParsedShortcut, ShortcutKeyEvent, ShortcutProblem } from './shortcut';
export {
  PANEL_FEED_DELAY_MS,
  applyMenuBar,
  buildPanelFeed,
  initMenuBar,
  menuBarLabels,
  menuBarOn,
  menuBarTooltip,
  noteStillRunning,
  pushPanelFeed,
  refreshMenuBar,
  resetMenuBar,
  runPanelCommand,
  schedulePanelFeed,
  setMenuBarOn,
  setTrayHost,
  useMenuBarOn,
} from './menuBar';
export type { MenuBarLabels, TrayHost } from './menuBar';
export { HABIT_NAME_LIMIT, WIDGET_FEED_DAYS, clipText, widgetAgendaOn, widgetFeed, widgetStrings, widgetTasksOn } from './widgetFeed';
export type { AgendaItem, FeedEvent, WidgetEvent, WidgetFeed, WidgetFeedInput, WidgetHabit, WidgetHabitsOf, WidgetStrings, WidgetTask } from './widgetFeed';
