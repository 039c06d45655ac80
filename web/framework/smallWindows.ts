// What the main window's page and the two small pages (quick add, tray panel) say to each other.
// The small pages import this and nothing of the data side, so their bundles stay small.

export const QUICK_ADD_EVENTS = {
  cmd: 'quickadd:cmd',
  setup: 'quickadd:setup',
  preview: 'quickadd:preview',
  shown: 'quickadd:shown',
} as const;

export const PANEL_EVENTS = {
  feed: 'menubar:feed',
  cmd: 'menubar:cmd',
  added: 'menubar:added',
  shown: 'menubar:shown',
  hidden: 'menubar:hidden',
} as const;

/** The main page's theme: its mode and the custom properties set on its root. */
export interface ThemeSnapshot {
  readonly mode: string;
  readonly vars: Readonly<Record<string, string>>;
}

export type QuickAddCommand = { readonly kind: 'ready' } | { readonly kind: 'preview'; readonly seq: number; readonly text: string } | { readonly kind: 'add'; readonly text: string };

export interface QuickAddSetup {
  readonly placeholder: string;
  readonly footer: string;
  readonly theme: ThemeSnapshot;
  readonly lang: string;
}

export type QuickAddChipKind = 'date' | 'deadline' | 'repeat' | 'list' | 'tag' | 'target' | 'estimate' | 'priority';

export interface QuickAddChip {
  readonly kind: QuickAddChipKind;
  readonly text: string;
  /** Priority chips only: 1 to 3. */
  readonly level?: number;
}

export interface QuickAddPreview {
  readonly seq: number;
  readonly title: string;
  readonly chips: readonly QuickAddChip[];
}

export type PanelTone = 'muted' | 'danger';

export interface PanelRow {
  readonly kind: 'task' | 'event' | 'habit';
  /** Task id, event key or habit id. */
  readonly id: string;
  readonly title: string;
  readonly label: string | null;
  readonly tone: PanelTone;
  readonly color: string | null;
  readonly repeat?: boolean;
  readonly icon?: string;
}

export type PanelSectionKey = 'overdue' | 'today' | 'habits';

export interface PanelSection {
  readonly key: PanelSectionKey;
  readonly title: string;
  readonly rows: readonly PanelRow[];
}

export interface PanelFeed {
  readonly title: string;
  readonly date: string;
  readonly sections: readonly PanelSection[];
  readonly empty: string;
  readonly strings: { readonly add: string; readonly openApp: string; readonly markDone: string };
  readonly theme: ThemeSnapshot;
  readonly lang: string;
}

export type PanelCommand =
  | { readonly kind: 'ready' }
  | { readonly kind: 'tick'; readonly id: string }
  | { readonly kind: 'habit'; readonly id: string }
  | { readonly kind: 'add'; readonly text: string }
  | { readonly kind: 'open'; readonly id?: string };

export interface PanelAdded {
  readonly message: string | null;
}
