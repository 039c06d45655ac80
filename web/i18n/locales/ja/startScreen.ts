import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': '前回の続きから',
  'startScreen.aList': 'リストを選ぶ',
  'startScreen.listGone': 'このリストは起動時に開けなくなりました。別の起動画面を選んでください。',
} satisfies TranslationTable;
