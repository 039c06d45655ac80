import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'ロックされたリストは共有できません。先にロックを解除してください。',
} satisfies TranslationTable;
