import type { TranslationTable } from '../../types';

// One file per key family beside this one, each with a default export of its messages; they are
// merged here so that work on different families never touches the same file.
const families = import.meta.glob<TranslationTable>(['./*.ts', '!./index.ts', '!./*.test.ts'], {
  eager: true,
  import: 'default',
});

/** The English table: the reference for every other language and the fallback of every lookup. */
export const EN_MESSAGES: TranslationTable = Object.freeze(Object.assign({}, ...Object.values(families)));
