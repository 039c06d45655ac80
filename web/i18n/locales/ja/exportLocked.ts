import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'ロックされたリスト',
  'exportLocked.body': { other: 'ロックされたリスト{count}件が閉じています。開いてタスクを含めるか、除いて書き出してください。' },
  'exportLocked.unlocked': '開いています',
  'exportLocked.exportWithout': 'ロックされたものを除いて書き出す',
  'exportLocked.export': '書き出す',
} satisfies TranslationTable;
