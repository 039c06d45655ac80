import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'このリストのタスクはこのコンピューターに残り、同期されることはありません。',
  'deviceOnly.isSet': 'このリストはこのデバイスにだけ残り、同期されることはありません。',
  'deviceOnly.filesStay': 'ファイル付きのタスクは、このデバイスにだけ残すリストには入れられません。',
} satisfies TranslationTable;
