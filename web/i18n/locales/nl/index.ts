import type { TranslationTable } from '../../types';

// The families beside this file, merged into one table; the whole folder is one lazily loaded chunk.
const families = import.meta.glob<TranslationTable>(['./*.ts', '!./index.ts', '!./*.test.ts'], {
  eager: true,
  import: 'default',
});

const table: TranslationTable = Object.freeze(Object.assign({}, ...Object.values(families)));
export default table;
