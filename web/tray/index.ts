// The quick-add and tray bridges of the main window's page, and the shortcut texts.
export { addFromQuickAdd, applyQuickAddShortcut, initQuickAdd, pauseQuickAddShortcut, previewQuickAdd, quickAddStore, resetQuickAdd, setQuickAddKeys, setQuickAddOn, useQuickAdd } from './quickAdd';
export type { QuickAddError } from './quickAdd';
export { defaultQuickAddShortcut, formatShortcut, shortcutFromKeyEvent, shortcutProblem } from './shortcut';
export type { ShortcutProblem } from './shortcut';
export { buildPanelFeed, initMenuBar, menuBarOn, resetMenuBar, setMenuBarOn, useMenuBarOn } from './menuBar';
export type { TrayHost } from './menuBar';
