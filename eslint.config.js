// Lint for the pages (web/), the stand-in service (devapi/), the tests and the benchmarks.
// Beside the usual checks, the layers rule below keeps the page subsystems honest: one subsystem
// reaches another only through its index.ts, never one on a higher floor, and a feature page never
// another feature page.

import path from 'node:path';
import js from '@eslint/js';
import { defineConfig } from 'eslint/config';
import tseslint from 'typescript-eslint';

// The feature pages. They stand side by side and never import each other: what two of them share
// goes down to the shell, the kit or a service, and the page table above joins them.
const FEATURES = ['tasks', 'habits', 'goals', 'review', 'celebrate', 'import', 'agents', 'settings'];

// Floors of the page subsystems, lowest first. A folder may import folders on its own floor or
// below. A new subsystem gets a name here; a folder missing from the table is reported.
const FLOORS = [
  ['framework', 'i18n', 'model'],
  // the UI kit: pop-ups, menus, fields, dragging; it knows no data, so every service's own
  // controls (the entry's pickers, the reminders' banner) are built from it too
  ['ui'],
  ['store'],
  // services the pages build on
  ['sync', 'atrest', 'sharing', 'reminders', 'entry', 'desktop', 'tray'],
  // the frame every page sits in: rail, sidebar, dialogs, toasts
  ['shell'],
  FEATURES,
  // the entry pages and the page table
  ['pages'],
];

// The store's whole state, closed locked lists included, is reached only through web/store/raw.ts,
// and only from here: the floors that keep and carry everything, and the few readers that must
// know of a closed list's tasks without showing anything of them. Every other reader takes the
// locked view from the store's index, so a new page cannot show a closed list by forgetting it.
const RAW_STORE_FOLDERS = new Set(['store', 'sync', 'atrest']);
const RAW_STORE_FILES = new Map([
  // the crash screen's copy is a backup: every list, to restore from
  ['shell/crashReport.ts', 'backup'],
  // reminders of closed lists still ring, with the hidden texts
  ['reminders/app.ts', 'rings'],
  // asks for notifications when any reminder may ring; names nothing
  ['reminders/ReminderBanner.tsx', 'rings'],
  // a restore is planned against every record it may replace
  ['import/BackupRows.tsx', 'restore'],
  // the mail pickup brings tasks in, like sync, and must know those it brought before
  ['settings/inboxApp.ts', 'pickup'],
  // the clean-up and the file queue delete the service's files no record refers to: every task counts
  ['settings/StoragePage.tsx', 'files'],
  ['sharing/filesApp.ts', 'files'],
]);
// Tests and benchmarks set up whole states on purpose.
const RAW_STORE_TEST = /\.(test|bench)\.tsx?$/;

function mayReadRawStore(from) {
  return RAW_STORE_FOLDERS.has(from.name) || RAW_STORE_FILES.has(`${from.name}/${from.rest}`) || RAW_STORE_TEST.test(from.rest);
}

// Folders under web/ that hold no code of a subsystem (styles, static files, build output).
const NOT_SUBSYSTEMS = new Set(['styles', 'public', 'dist']);

const floorOf = new Map(FLOORS.flatMap((names, floor) => names.map((name) => [name, floor])));
const isFeature = new Set(FEATURES);

const ROOT = path.dirname(new URL(import.meta.url).pathname);
const WEB = path.join(ROOT, 'web');
const DEVAPI = path.join(ROOT, 'devapi');

/** The subsystem a file belongs to and the rest of its path inside it, or null outside web/. */
function placeIn(file) {
  const inside = (dir) => file === dir || file.startsWith(dir + path.sep);
  if (inside(DEVAPI)) return { name: 'devapi', rest: path.relative(DEVAPI, file) };
  if (!inside(WEB) || file === WEB) return null;
  const [name, ...rest] = path.relative(WEB, file).split(path.sep);
  return { name, rest: rest.join('/') };
}

/** Whether a path inside a subsystem names its public surface. */
function isIndex(rest) {
  return rest === '' || /^index(\.tsx?)?$/.test(rest);
}

const layersRule = {
  meta: {
    type: 'problem',
    docs: { description: 'subsystems import each other through index.ts, only downwards, and feature pages not each other' },
    schema: [],
    messages: {
      internals: "'{{source}}' reaches into {{to}}'s internals; import from its index.ts",
      upwards: '{{from}} must not import {{to}}, which sits on a higher floor',
      sideways: '{{from}} must not import {{to}}: feature pages do not import each other; move what they share down a floor',
      unknown: "'{{name}}' has no floor; add it to FLOORS in eslint.config.js",
      devapi: 'the pages must not import the stand-in service',
      rawStore: 'only the store, sync, at-rest and backup floors read the whole store; read through the locked view of the store index (named exceptions: RAW_STORE_FILES in eslint.config.js)',
    },
  },
  create(context) {
    const from = placeIn(context.filename);
    if (!from || NOT_SUBSYSTEMS.has(from.name)) return {};
    function check(node, source) {
      if (typeof source !== 'string' || !source.startsWith('.')) return;
      const target = path.resolve(path.dirname(context.filename), source.replace(/\?.*$/, ''));
      const to = placeIn(target);
      if (!to || to.name === from.name || NOT_SUBSYSTEMS.has(to.name)) return;
      if (to.name === 'devapi') return context.report({ node, messageId: 'devapi' });
      if (to.name === 'store' && /^raw(\.ts)?$/.test(to.rest)) {
        if (!mayReadRawStore(from)) return context.report({ node, messageId: 'rawStore' });
      } else if (!isIndex(to.rest)) return context.report({ node, messageId: 'internals', data: { source, to: to.name } });
      if (from.name === 'devapi') return;
      const fromFloor = floorOf.get(from.name);
      const toFloor = floorOf.get(to.name);
      if (fromFloor === undefined) return context.report({ node, messageId: 'unknown', data: { name: from.name } });
      if (toFloor === undefined) return context.report({ node, messageId: 'unknown', data: { name: to.name } });
      if (toFloor > fromFloor) context.report({ node, messageId: 'upwards', data: { from: from.name, to: to.name } });
      else if (isFeature.has(from.name) && isFeature.has(to.name)) context.report({ node, messageId: 'sideways', data: { from: from.name, to: to.name } });
    }
    const bySource = (node) => check(node.source, node.source?.value);
    return {
      ImportDeclaration: bySource,
      ExportNamedDeclaration: bySource,
      ExportAllDeclaration: bySource,
      ImportExpression: (node) => check(node, node.source.type === 'Literal' ? node.source.value : undefined),
    };
  },
};

export default defineConfig(
  { ignores: ['web/dist/**', 'node_modules/**', 'build/**'] },
  {
    files: ['web/**/*.{ts,tsx}', 'devapi/**/*.ts', 'tests/**/*.{ts,tsx}', 'bench/**/*.{ts,tsx}'],
    extends: [js.configs.recommended, tseslint.configs.recommended],
    plugins: { quorvane: { rules: { layers: layersRule } } },
    rules: {
      'quorvane/layers': 'error',
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
    },
  },
);
