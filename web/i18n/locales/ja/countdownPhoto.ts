import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': '写真を削除',
  'countdownPhoto.unreadable': 'その画像を開けませんでした。',
  'countdownPhoto.signIn': '写真を追加するにはサインインしてください。メモと同じようにこの端末で暗号化され、アカウントに保存されます。',
  'countdownPhoto.add': '写真を追加',
  'countdownPhoto.change': '写真を変更',
  'countdownPhoto.busy': '暗号化中…',
  'countdownPhoto.clear': '削除',
  'countdownPhoto.hint': 'この端末を離れる前にメモと同じように暗号化されます。',
  'countdownPhoto.failed': 'その写真を追加できませんでした',
} satisfies TranslationTable;
