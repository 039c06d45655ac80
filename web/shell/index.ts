export { App } from './App';
export { AppRail } from './AppRail';
export { exposeToAutomation } from './automation';
export type { AutomationHandle } from './automation';
export { ask, askText, typedWordMatches } from './ask';
export type { AskAnswer, AskRequest } from './ask';
export { Avatar } from './Avatar';
export type { AvatarProps } from './Avatar';
export { bootApp, cleanServiceWorkers } from './boot';
export type { BootSteps } from './boot';
export { installChunkReloadRule, withChunkReload } from './chunkReload';
export { ColorSwatches } from './ColorSwatches';
export type { ColorSwatchesProps } from './ColorSwatches';
export { ConfirmDialog } from './ConfirmDialog';
export { CrashBoundary } from './CrashBoundary';
export { crashCopy, exportFileName, keptCrashing } from './crashReport';
export { ModalDialog } from './ModalDialog';
export type { ModalDialogProps } from './ModalDialog';
export { SHELL_PAGES } from './pageTable';
export type { PageModule, PageTable } from './pageTable';
export { applySettingsToUi, applyStartScreen } from './settingsToUi';
export { START_ORDER, startApp, withStartSteps } from './startApp';
export type { StartStep, StartStepName } from './startApp';
export { START_STEPS } from './startSteps';
export { watchAssignments } from './assignments';
export { NO_RAIL_MARKS, pageLinks, setPageLinks } from './pageLinks';
export type { ListExportKind, PageLinks, RailMarks } from './pageLinks';
export { resetSessionHooks, sessionHooks, setSessionHooks } from './session';
export type { Member, SessionHooks } from './session';
export { applyTheme } from './theme';
export {
  ACCENT_PRESETS,
  BLACK_THEME,
  DARK_THEME,
  DEFAULT_ACCENT,
  LIGHT_THEME,
  THEMES,
  accentFromColor,
  accentPreset,
  contrastText,
  isAccentColor,
  normalAccent,
  resolveTheme,
  themeCssVars,
  withAccent,
} from './palettes';
export type { AccentPreset, AccentShades, PaletteMode, ThemePalette } from './palettes';
export type { ThemeChoice, ThemeMode } from './theme';
export { Sidebar } from './Sidebar';
export { DeviceOnlyMark } from './SidebarLists';
export { deleteListAsking } from './sidebarActions';
export { ListEditor } from './ListEditor';
export type { ListEditorProps } from './ListEditor';
export { FilterEditor } from './FilterEditor';
export type { FilterEditorProps } from './FilterEditor';
export { ToastHost } from './ToastHost';
export { ListActivityButton } from './share/ListActivityDialog';
export { leaveMenuItem, shareMenuItems } from './share/shareMenu';
export { SharedMembersButton } from './share/SharedMembersButton';
export { activeSeasonalShow, offerSeasonalReplay, prefersReducedMotion } from './seasonalShow';
export { TOAST_MS, createUiStore, uiStore, useUi } from './uiStore';
export type { DetailActionKind, GoalsIntent, Toast, ToastAction, UiActions, UiData, UiState, UiStore } from './uiStore';
export { useNow } from './useNow';
export { PAGE_IDS, SMART_VIEW_IDS, TODAY_VIEW, sameView } from './views';
export { viewKey } from './views';
export { startLoadingData } from './firstScreen';
export type { PageId, SmartViewId, View, ViewKind } from './views';
export { DayLine } from './DayLine';
export { DrawerButton } from './DrawerButton';
export { JournalMatches, useJournalHits } from './JournalMatches';
export { DayLoadLine, DeadlinesSoon, WeekNote } from './TodayPieces';
export { useDeadlinesSoon } from './TodayPieces';
export { CalendarDayEvents } from './CalendarDayEvents';
export { EventDetail, EventRow, toggleEventSelection } from './EventRow';
export { AwayBanner, AwayEditor } from './Away';
export { useCommitOnUnmount } from './useCommitOnUnmount';
