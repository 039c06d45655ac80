import type { TranslationTable } from '../../types';

export default {
  'detail.nowFloats': 'Details now open as a pop-up. Turn this off in the detail’s menu.',
} satisfies TranslationTable;
