import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Tải lại Quorvane',
  'errorBoundary.downloadACopyOfMyData': 'Tải bản sao dữ liệu của tôi',
  'errorBoundary.whatWentWrong': 'Điều gì đã xảy ra',
  'errorBoundary.stillStuck': 'Vẫn chưa được?',
  'errorBoundary.pageKeptStopping': 'Trang đã ngừng hoạt động nhiều lần liên tiếp.',
} satisfies TranslationTable;
