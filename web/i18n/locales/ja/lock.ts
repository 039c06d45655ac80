import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'ロックされたリストは共有できません。先にロックを解除してください。',
  'lock.reminderTitle': 'リマインダー',
  'lock.reminderBody': '期限のものがあります。Quorvane を開いて確認してください。',
} satisfies TranslationTable;
