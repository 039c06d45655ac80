import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': 'これにチェック — アプリの使い方はそれだけ',
  'onboarding.addATaskByTypingExample': '「明日17時 母に電話」と入力してタスクを追加',
  'onboarding.datesReadFromWhatYouType': '入力した文から日付・時刻・繰り返しを読み取ります: 「毎週月曜」「3日後」「#仕事」「!高」。',
  'onboarding.haveALookInSettingsWhen': '時間があるときに設定を見てみましょう',
} satisfies TranslationTable;
